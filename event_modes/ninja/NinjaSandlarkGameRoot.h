#pragma once

#include <optional>

#include "core/raycast/RayCaster.h"
#include "event_modes/level_flow/GameRoot.h"
#include "event_modes/ninja/LevelEnd.h"

namespace sandlark::core {
class ISoundMaster;
class ScriptableGameDataFactory;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class BombasticRagdollGame;
class ProjectileLaunch;
}  // namespace sandlark::menu_rewards

namespace sandlark::event_modes::ninja {

class BombasticHUD;
class Punisher;

/// Sets up the ninja level: its hearts, its spikes and its thrower, and starts the run at once.
class NinjaSandlarkGameRoot final : public GameRoot {
public:
    void Describe(Fields& fields) override;

    /// Runs inside the frame's building of the level, before the frame builds the HUD. A level that is no ninja level
    /// starts no run.
    void Construct(Ref<EventLevel> eventLevel, Ref<ILevelCompleteCondition> completeCondition,
                   Ref<ILevelCompleteCondition> failCondition) override;
    void OnRevive() override { LevelEnd->OnReward(); }

    /// For the sounds of the run: what a tap blows up and a lost heart. May be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster);

    /// Made by `Construct`.
    std::optional<ninja::LevelEnd> LevelEnd;

private:
    Ref<BombasticHUD> _bombasticHUD;
    /// Its `projectileLaunch` is `_projectileLaunch`.
    Ref<menu_rewards::BombasticRagdollGame> _bombasticRagdollGame;
    /// Not read: the HUD takes the record that it shows from its own.
    std::shared_ptr<core::ScriptableGameDataFactory> _gameData;
    Ref<menu_rewards::ProjectileLaunch> _projectileLaunch;
    Ref<Punisher> _punisher;

    std::optional<core::RayCaster> _rayCaster;
};

}  // namespace sandlark::event_modes::ninja
