#pragma once

#include <vector>

#include "core/entities/ContentTypes.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

template <class T>
class BlockedButtonPresenter;
class DailyRewardRoot;
class DailyRewardView;
class IRouletteADRetarder;

/// Offers the calendar in the sandbox, a while after the tutorial, to a player who has not claimed its first day.
class SandboxDailyPresenter final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISaveLoadService> saveLoadService, Ref<core::IProgressService> progressService,
                   Ref<ICoroutine> coroutine, Ref<IRouletteADRetarder> rouletteADRetarder);
    void Dispose();

    bool IsShowed() const { return _isShowed; }
    /// Lets the spawn buttons see what has been claimed; the calendar closes its own window.
    void Hide();
    void UpdateDailyRewardData();

private:
    Routine ShowLater();

    Ref<DailyRewardRoot> _dailyRewardRoot;
    Ref<DailyRewardView> _dailyRewardView;
    std::vector<Ref<BlockedButtonPresenter<core::RagdollType>>> _ragdollButtonPresenters;
    std::vector<Ref<BlockedButtonPresenter<core::ItemsType>>> _itemsButtonPresenters;
    Ref<Button> _closeButton;
    std::vector<Ref<CanvasGroup>> _gameModeButtons;
    /// Seconds of game time: until it shows, and between tries while the roulette is open.
    float _showRewardsDelay = 90;
    float _delayInNotShowing = 20;

    const core::SandboxData* _sandboxData = nullptr;
    Ref<IRouletteADRetarder> _rouletteADRetarder;
    bool _isShowed = false;
};

}  // namespace sandlark::sandbox_screen
