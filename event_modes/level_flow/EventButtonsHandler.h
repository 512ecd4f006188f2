#pragma once

#include "core/scenes/Scenes.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {
class IAdsHandler;
}

namespace sandlark::event_modes {

class ILevelCompleteActions;

/// The seven buttons of an event HUD: home, restart, continue, the rewarded revive and skip on the end panel, and home
/// and restart on the bottom bar.
/// The end panel's offer after a win: the next level.
void OfferContinue(Button& next, Button& restartRewarded, Button& continueRewarded);
/// The end panel's offer after a failure: the rewarded revive the first time in a scene, the rewarded skip after it.
void OfferRewarded(Button& next, Button& restartRewarded, Button& continueRewarded);

class EventButtonsHandler final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(core::GameMode gameMode, Ref<sandbox_screen::IAdsHandler> adsHandler,
                   Ref<ILevelCompleteActions> levelCompleteActions);
    void Dispose();

    void ShowContinue();
    /// Offers the revive on the first failure of a scene and the skip after it; `onRewardShow` runs when the revive
    /// is granted.
    void ShowRewarded(Action onRewardShow);

private:
    template <class Visit>
    void ForEachButton(Visit visit);
    void Leave(const std::function<void(Action)>& action);
    void OnRestartRewarded();
    void OnContinueRewarded();
    void FadeLoadingIn();

    Ref<CanvasGroup> _loadingWindow;
    Ref<Button> _home;
    Ref<Button> _restart;
    Ref<Button> _continue;
    Ref<Button> _restartRewarded;
    Ref<Button> _continueRewarded;
    Ref<Button> _homeDownBar;
    Ref<Button> _restartDownBar;

    core::GameMode _gameMode = core::GameMode::Not_installed;
    Action _rewardShown;
    Ref<sandbox_screen::IAdsHandler> _adsHandler;
    Ref<ILevelCompleteActions> _levelCompleteActions;
    bool _rewardStarted = false;
};

}  // namespace sandlark::event_modes
