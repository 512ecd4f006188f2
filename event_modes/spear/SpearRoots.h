#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes {
class HUDSpearModesPresenter;
}

namespace sandlark::event_modes::spear {

class ThrowSpearLevel;

/// The root of the spear throw and of its seasonal twin, which differ only in their mode, and so in the part of the
/// record that they keep: the frame over a spear level, whose player's health bar and drag hint the HUD shows, and a
/// revive that fills the player's hit points again.
class SpearModesRoot : public CompositeRootEvent {
private:
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "health_added"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
    void ContinueWithReward() override;
    void OnDestroy() override;

    Ref<HUDSpearModesPresenter> CurrentHud() const;

    Ref<ThrowSpearLevel> _currentLevel;
};

class CompositeRootThrowSpear final : public SpearModesRoot {};

class CompositeRootHalloween final : public SpearModesRoot {};

}  // namespace sandlark::event_modes::spear
