#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::core {
struct DefaultData;
struct GameData;
}  // namespace sandlark::core

namespace sandlark::event_modes {
class HUDSpearModesPresenter;
}

namespace sandlark::event_modes::spear {

class ThrowSpearLevel;

/// The root of the spear throw and of its seasonal twin, which differ only in the record that they keep: the frame
/// over a spear level, whose player's health bar and drag hint the HUD shows, and a revive that fills the player's
/// hit points again.
class SpearModesRoot : public CompositeRootEvent {
protected:
    /// The mode's part of a record.
    virtual std::optional<core::DefaultData>& ModeRecord(core::GameData& record) const = 0;
    /// The frame's HUD, which must be of the mode's class.
    virtual Ref<HUDSpearModesPresenter> CurrentHud() const = 0;

private:
    core::EventLevelData* GetEventLevelData() override;
    void UpdateEventLeveData() override;
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "health_added"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
    void ContinueWithReward() override;
    void OnDestroy() override;

    Ref<ThrowSpearLevel> _currentLevel;
};

class CompositeRootThrowSpear final : public SpearModesRoot {
    std::optional<core::DefaultData>& ModeRecord(core::GameData& record) const override;
    Ref<HUDSpearModesPresenter> CurrentHud() const override;
};

class CompositeRootHalloween final : public SpearModesRoot {
    std::optional<core::DefaultData>& ModeRecord(core::GameData& record) const override;
    Ref<HUDSpearModesPresenter> CurrentHud() const override;
};

}  // namespace sandlark::event_modes::spear
