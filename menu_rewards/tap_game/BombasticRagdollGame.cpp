/*
 * Runs the tap game as a coroutine. A launch hides the host's groups, resets the weights, starts
 * the HUD's countdown and begins Run, which spawns until the timer ends, calls the end action,
 * waits briefly and completes. Each spawn launches a copy of a template and starts a second
 * coroutine that destroys it later, while OnUpdate passes mouse presses to the hit checker.
 * Construct must come before a launch, since it supplies the HUD and the checker.
 */
#include "menu_rewards/tap_game/BombasticRagdollGame.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"
#include "menu_rewards/tap_game/HUDBombasticRagdollsPresenter.h"
#include "menu_rewards/tap_game/Projectile.h"

namespace sandlark::menu_rewards {

using namespace core;

void BombasticRagdollGame::Describe(Fields& fields) {
    FIELDS(_bombasticRagdollPusher, _piecesPushPower, _destroyDelay, _objectSpawnPositions);
    FIELDS(_bombasticProgrammableRandom, _spawnDelay, _doubleSpawnRatio, _spawnedCount, _scaleMultiplier);
    FIELDS(_projectileLaunch);
}

void BombasticRagdollGame::Construct(Ref<IRaycastAny> rayCaster, Ref<Camera> camera, Ref<IBombasticHUD> hud,
                                     const std::vector<Ref<CanvasGroup>>& hideList) {
    _hUDBombasticRagdollsPresenter = Require(hud, "hUDBombasticRagdollsPresenter");
    _activeHudList = hideList;
    const Ref<IBombasticScore> score = hud->BombasticScore();
    // The checker copies the push power and requires it to be above 0, so that field must be
    // filled in before this.
    _bombasticRagdollHitChecker =
        std::make_unique<BombasticRagdollHitChecker>(rayCaster, camera, _piecesPushPower, score);
    // The launcher's checker replaces the one just built, so the camera is required in both cases.
    if (_projectileLaunch) {
        _bombasticRagdollHitChecker =
            std::make_unique<HitCheckProjectileLaunch>(rayCaster, _piecesPushPower, score, _projectileLaunch);
    }
}

void BombasticRagdollGame::SetConfig(const BombasticLevelConfig& config) {
    _spawnDelay = config.SpawnDelay;
    _doubleSpawnRatio = config.DoubleSpawnRatio;
    _spawnedCount = config.SpawnedCount;
}

void BombasticRagdollGame::LaunchBombasticGame(Action endGameAction, float miniGameTime) {
    if (_gameStarted) return;
    _hidedList.Hide(_activeHudList, 0);
    _bombasticProgrammableRandom.Construct();
    // Clears the timer's ended flag, so it must come before the coroutine, which could otherwise
    // see the flag of the last run and stop at once.
    _hUDBombasticRagdollsPresenter->StartMiniGame(miniGameTime);
    _gameStarted = true;
    StartCoroutine(Run(std::move(endGameAction)));
}

void BombasticRagdollGame::LaunchBombasticGameBeforeAds(float miniGameTime) {
    LaunchBombasticGame([] { Log::Info("Mini game completed"); }, miniGameTime);
}

void BombasticRagdollGame::OnUpdate() {
    if (_gameStarted && _bombasticRagdollHitChecker && Input::MouseDown()) _bombasticRagdollHitChecker->CheckRaycast();
}

Routine BombasticRagdollGame::Run(Action endGameAction) {
    const Ref<BombasticRagdollsTimer> timer = _hUDBombasticRagdollsPresenter->Timer();
    // Counting from 1 makes tosses 3, 6 and 9 the larger ones when the ratio is 3.
    for (float spawnIndex = 1; !timer->TimerEnded(); ++spawnIndex) {
        while (timer->IsPaused) co_await NextFrame();
        // The timer and the pause are read before this wait, so a toss that is already waiting
        // still comes if either changes meanwhile.
        co_await Seconds(_spawnDelay);
        if (std::fmod(spawnIndex, _doubleSpawnRatio) == 0) {
            // These come on top of the usual one below: with a count of 3, such a toss holds four
            // things.
            for (float extra = 1; extra <= _spawnedCount; ++extra) Spawn();
        }
        Spawn();
    }
    // The run still counts as started here, so a launch made from within this action is ignored.
    if (endGameAction) endGameAction();
    co_await Seconds(ReturningRouletteDelay);
    Complete();
}

void BombasticRagdollGame::Complete() {
    _hUDBombasticRagdollsPresenter->HideView();
    _hidedList.Restore(0);
    // Cleared before the event, so that a handler can launch the next run at once and no tap
    // changes the score after it.
    _gameStarted = false;
    Completed.Raise();
}

void BombasticRagdollGame::Spawn() {
    // Picking also turns the point, and the launch below follows that angle.
    const SceneObject& point = Random::Pick(_objectSpawnPositions)->GetPoint();
    const Ref<BombasticPresenter> original = _bombasticProgrammableRandom.GetBombasticPresenter();
    // Affects only how the copy is turned at the start; its direction of flight comes from the
    // point.
    const auto rotation = static_cast<float>(Random::Range(0, 360));
    const Ref<BombasticPresenter> copy =
        Instantiate(original, point.Position(), rotation, _bombasticRagdollPusher.Container());
    // Multiplies the template's own scale, so that templates of different sizes keep their
    // proportions.
    copy->Object().SetLocalScale(copy->Object().LocalScale() * _scaleMultiplier);
    for (const Ref<BombasticObject>& target : copy->Object().GetComponentsInChildren<BombasticObject>())
        target->SetSoundMaster(_soundMaster);
    // Also constructs the presenter, which gives a ragdoll's limbs their destruction system before
    // a tap can reach them.
    _bombasticRagdollPusher.LaunchPresenter(*copy, point);
    // Each copy has its own wait, and goes when it is over whether it was hit or not.
    StartCoroutine(DestroyLater(copy->Object()));
}

Routine BombasticRagdollGame::DestroyLater(Ref<SceneObject> object) {
    co_await Seconds(_destroyDelay);
    Destroy(object);
}

}  // namespace sandlark::menu_rewards
