#pragma once

#include "core/save/GameData.h"
#include "event_modes/level_flow/CompositeRootEvent.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/level_flow/EventLevel.h"
#include "tests/core/CoreTest.h"

namespace sandlark::event_modes {

/// A level that ends when the test says.
class FrameLevel final : public EventLevel {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> winCondition,
                   Ref<ILevelCompleteCondition> failCondition) override;
    void Dispose() override {}

    void Win() { _winCondition->SetComplete(); }
    void Fail() { _failCondition->SetComplete(); }

    int number = 0;

private:
    Ref<ILevelCompleteCondition> _winCondition;
    Ref<ILevelCompleteCondition> _failCondition;
};

/// A character of the spear modes, whose colliders share its hit points.
class Fighter final : public Component {
public:
    void Describe(Fields& fields) override;

    EventHealth health;
};

/// The root of any event mode, on the record of its mode. It offers the spear HUDs' drag hint at the level's player
/// point, as the roots of those modes do.
class FrameRoot final : public CompositeRootEvent {
private:
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "added_reward_bullets"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
};

/// The scenes of Tests/EventScene, one for each mode, named as the mode's scene so that its end-of-level buttons
/// load them again.
class FrameTest : public core::CoreTest<FrameRoot, FrameLevel, Fighter> {
protected:
    FrameTest();

    /// Opens a scene for a returning player, on a record that `change` makes of the default one.
    void Open(const std::string& scene, const std::function<void(core::GameData&)>& change = {});
    /// At that level of the mode's record; a maximum of 0 keeps the default record's.
    void OpenAt(const std::string& scene, int level, int maxLevel = 0);
    /// The part of a record that belongs to the mode of that scene.
    static std::optional<core::DefaultData>& ModeRecord(core::GameData& record, const std::string& scene);
    /// The record as it was saved last.
    static core::GameData Stored();

    /// The level being played.
    FrameLevel& Level();
    template <class T>
    Ref<T> Hud() {
        return Find<T>("Hud");
    }
    /// Whether a player sees it: it is active and not faded out.
    bool Shows(std::string_view path);
    /// Presses and lets go in its middle, as a player would.
    void Tap(std::string_view path);
    /// A press and release of the mouse anywhere over the world.
    void PressAnywhere();

    /// Ends the level, and waits until its panel is up.
    void Win();
    void Fail();

private:
    void PressAt(Vec2 point);
};

}  // namespace sandlark::event_modes
