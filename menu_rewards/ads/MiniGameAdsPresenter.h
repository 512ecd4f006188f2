#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "menu_rewards/ads/MiniGameAdapters.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::menu_rewards {

/// The ads of the menu and the modes: every reward is granted at once, and no interstitial is shown.
class MiniGameAdsPresenter final : public Component,
                                   public sandbox_screen::IAdsHandler,
                                   public sandbox_screen::IRouletteRewardHandler {
public:
    void Construct(Ref<sandbox_screen::IMiniGameNotationsWindow> miniGameNotationsWindow);

    void ShowInterstial() override {}
    void ShowRewarded(Action rewardDone, Action rewardClosed) override;
    void AddDisablingSystem(Ref<sandbox_screen::IDisablingSystem> disablingSystem) override;
    /// Every other call is blocked and shows the failure notice, beginning with the first.
    bool CheckADBlock() override;

private:
    Ref<sandbox_screen::IMiniGameNotationsWindow> _miniGameNotationsWindow;
    bool _adBlock = false;
    std::optional<MiniGameInterstialPortal> _interstial;
    std::optional<MiniGameRewardPortal> _reward;
};

}  // namespace sandlark::menu_rewards
