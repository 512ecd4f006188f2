#pragma once

#include "core/scenes/Scenes.h"
#include "event_modes/level_flow/EndPanelButtons.h"

namespace sandlark::event_modes {

class ILevelCompleteActions;

/// The seven buttons of an event HUD: home, restart, continue, the rewarded revive and skip on the end panel, and home
/// and restart on the bottom bar.
class EventButtonsHandler final : public EndPanelButtons {
public:
    void Construct(core::GameMode gameMode, Ref<sandbox_screen::IAdsHandler> adsHandler,
                   Ref<ILevelCompleteActions> levelCompleteActions);

    void ShowContinue() { OfferNext(); }
    /// Offers the revive on the first failure of a scene and the skip after it; `onRewardShow` runs when the revive
    /// is granted.
    void ShowRewarded(Action onRewardShow);

private:
    void Leave(const std::function<void(Action)>& action);
    void OnRestartRewarded();
    void OnContinueRewarded();

    core::GameMode _gameMode = core::GameMode::Not_installed;
    Action _rewardShown;
    Ref<sandbox_screen::IAdsHandler> _adsHandler;
    Ref<ILevelCompleteActions> _levelCompleteActions;
};

}  // namespace sandlark::event_modes
