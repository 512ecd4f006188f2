#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Event.h"
#include "menu_rewards/tap_game/BombasticObjectPusher.h"
#include "menu_rewards/tap_game/BombasticProgrammableRandom.h"
#include "menu_rewards/tap_game/HitChecks.h"
#include "sandbox_screen/windows/CoveredGroups.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::menu_rewards {

class IBombasticHUD;

/// The tap game: for as long as its HUD's timer runs, it tosses ragdolls to be tapped and bombs to be left alone.
/// The template is TapGame/Game.
class BombasticRagdollGame final : public Component {
public:
    /// Seconds from the end of the countdown to the completion of the run. Taps still count.
    static constexpr float ReturningRouletteDelay = 0.5f;

    void Describe(Fields& fields) override;
    /// A run hides those of `hideList` that are visible, and brings them back.
    void Construct(Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera, Ref<IBombasticHUD> hud,
                   const std::vector<Ref<CanvasGroup>>& hideList);
    /// Takes the rhythm alone; the length is given to the launch.
    void SetConfig(const BombasticLevelConfig& config);
    /// For the sound of what a tap blows up; may be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

    /// Ignored during a run. `endGameAction`, which may be empty, runs when the countdown has ended. A time of 0
    /// stands for the timer's usual one.
    void LaunchBombasticGame(Action endGameAction, float miniGameTime);
    void LaunchBombasticGameBeforeAds(float miniGameTime);
    bool GameStarted() const { return _gameStarted; }
    void SetGameStarted(bool started) { _gameStarted = started; }

    /// No further tap counts: the moment for a host that keeps the score to save it.
    Event<> Completed;

private:
    void OnUpdate() override;
    Routine Run(Action endGameAction);
    void Complete();
    void Spawn();
    Routine DestroyLater(Ref<SceneObject> object);

    BombasticObjectPusher _bombasticRagdollPusher;
    /// The impulse that throws a ragdoll's pieces apart.
    float _piecesPushPower = 0;
    /// Seconds for which a tossed thing lasts.
    float _destroyDelay = 2.5f;
    std::vector<Ref<BombasticObjectSpawnPosition>> _objectSpawnPositions;
    BombasticProgrammableRandom _bombasticProgrammableRandom;
    /// Seconds between tosses; every `_doubleSpawnRatio`-th has `_spawnedCount` more things in it.
    float _spawnDelay = 0.1f;
    float _doubleSpawnRatio = 3;
    float _spawnedCount = 3;
    float _scaleMultiplier = 1;
    /// When set, taps throw projectiles.
    Ref<ProjectileLaunch> _projectileLaunch;

    std::vector<Ref<CanvasGroup>> _activeHudList;
    sandbox_screen::CoveredGroups _hidedList;
    std::unique_ptr<IHitCheck> _bombasticRagdollHitChecker;
    Ref<IBombasticHUD> _hUDBombasticRagdollsPresenter;
    Ref<core::ISoundMaster> _soundMaster;
    bool _gameStarted = false;
};

/// Marks the sandbox's copy of the game.
class SandboxBombasticRagdollGame final : public Component {};

}  // namespace sandlark::menu_rewards
