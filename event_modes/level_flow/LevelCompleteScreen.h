#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::event_modes {

class EventButtonsHandler;

/// The end-of-level panel of an event HUD, with its won and failed captions. Once a level has ended it no longer lets
/// the HUD's switcher stop time.
class LevelCompleteScreen final : public Tracked, public sandbox_screen::ITimeStopLimiter {
public:
    /// Seconds in which the panel fades out on a revive.
    static constexpr float DisableViewTime = 0.1f;

    void Describe(Fields& fields);

    void Construct(Ref<EventButtonsHandler> angryButtonsHandler, Action onOpenCallback, Action onCloseCallback,
                   Ref<ICoroutine> coroutine);

    void ShowLevelWonPanel();
    void ShowLevelFailedPanel();
    bool CanStopTime() const override { return _canStopTime; }

private:
    void HidePlayHud();
    Routine OpenWon();
    Routine OpenFailed();
    void OnRestartRewarded();

    /// Seconds of game time from the level's end to the panel.
    float _uiWinShowDelay = 1.5f;
    float _uiLooseShowDelay = 0;
    Ref<CanvasGroup> _gameOverGroup;
    std::vector<Ref<CanvasGroup>> _groupToDisableList;
    Ref<SceneObject> _winText;
    Ref<SceneObject> _loseText;

    Ref<EventButtonsHandler> _eventsButtonsHandler;
    /// Those of the list that were showing at the last end.
    std::vector<Ref<CanvasGroup>> _groupsToEnable;
    Action _onOpenCallback;
    Action _onCloseCallback;
    Ref<ICoroutine> _coroutine;
    bool _canStopTime = true;
};

}  // namespace sandlark::event_modes
