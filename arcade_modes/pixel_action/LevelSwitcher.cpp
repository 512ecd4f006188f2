/*
 * Creates a copy of every ground up front, hidden, and then changes levels by switching which copy
 * is active. ActivateGround sets the spawn point before it revives the character, who comes back
 * there.
 */
#include "arcade_modes/pixel_action/LevelSwitcher.h"

#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/kit/CameraFollower.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace sandlark::arcade_modes::pixel_action {

void LevelSwitcher::Describe(Fields& fields) {
    FIELDS(_parent, _cleanAll, _levelGrounds, _spawnPoints, _characterState, _cameraFollow);
}

void LevelSwitcher::OnCreate() {
    for (const Ref<SceneObject>& ground : _levelGrounds) {
        const Ref<SceneObject> level = Instantiate(ground, _parent);
        level->SetActive(false);
        _pooledLevels.push_back(level);
    }
    ActivateGround(0);
    // Needed when there are no grounds: ActivateGround(0) then returns before it sets a spawn
    // point.
    if (!_spawnPoints.empty()) _currentSpawnPont = _spawnPoints.front();
}

void LevelSwitcher::ActivateGround(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= std::ssize(_pooledLevels)) return;
    // Raised even while the building controls are hidden.
    if (_cleanAll) _cleanAll->Clicked.Raise();
    for (int index = 0; index < std::ssize(_pooledLevels); ++index) {
        _pooledLevels[index]->SetActive(index == levelIndex);
    }
    _currentLevel = levelIndex;
    if (levelIndex < std::ssize(_spawnPoints)) _currentSpawnPont = _spawnPoints[levelIndex];
    if (_cameraFollow) _cameraFollow->lerpSpeed = JumpSpeed;
    if (_characterState) _characterState->Increase();
    // Drops the wait of an earlier choice. Without this, a second choice 0.6 seconds after the
    // first would keep the fast camera for only 0.4 seconds.
    _slowDown.Stop();
    _slowDown = StartCoroutine(SlowDown());
}

Routine LevelSwitcher::SlowDown() {
    co_await Seconds(1);
    if (_cameraFollow) _cameraFollow->lerpSpeed = FollowSpeed;
}

}  // namespace sandlark::arcade_modes::pixel_action
