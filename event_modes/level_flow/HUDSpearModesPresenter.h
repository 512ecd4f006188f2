#pragma once

#include "event_modes/level_flow/AngryRagdollTutorial.h"
#include "event_modes/level_flow/EventHUDPresenter.h"
#include "event_modes/level_flow/EventHealth.h"

namespace sandlark::event_modes {

/// The HUD of the spear throw and its seasonal twin: the player's health bar and, on the first level, the drag
/// hint. The hint is not the switcher's, and stays when the HUD hides.
class HUDSpearModesPresenter : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

    /// Before `Construct`: arms the hint at the player's point on level 1, and leaves it out on any later level.
    /// The first press after the hint has shown dismisses it.
    void TryEnableTutorial(int currentLevelIndex, Ref<SceneObject> playerPoint);
    Ref<event_modes::EventHealthView> EventHealthView() { return {&_eventHealthView, *this}; }

private:
    void OnDestroy() override;
    Routine DismissTutorialOnPress();

    AngryRagdollTutorial _tutorial;
    event_modes::EventHealthView _eventHealthView;
};

}  // namespace sandlark::event_modes
