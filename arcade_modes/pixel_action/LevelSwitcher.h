#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
}

namespace sandlark::arcade_modes::pixel_action {

class CameraFollower;
class CharacterState;

/// The level grounds of the phase, one shown at a time. Choosing one clears what was built, shows it and brings the
/// player back at its spawn point with full health, the view jumping there.
class LevelSwitcher final : public Component {
public:
    static constexpr float JumpSpeed = 100;
    static constexpr float FollowSpeed = 5;

    void Describe(Fields& fields) override;

    void ActivateGround(int levelIndex);
    Ref<SceneObject> CurrentSpawnPoint() const { return _currentSpawnPont; }
    int CurrentLevel() const { return _currentLevel; }

private:
    void OnCreate() override;
    Routine SlowDown();

    Ref<SceneObject> _parent;
    Ref<Button> _cleanAll;
    std::vector<Ref<SceneObject>> _levelGrounds;
    std::vector<Ref<SceneObject>> _spawnPoints;
    Ref<CharacterState> _characterState;
    Ref<CameraFollower> _cameraFollow;

    std::vector<Ref<SceneObject>> _pooledLevels;
    Ref<SceneObject> _currentSpawnPont;
    int _currentLevel = 0;
    Coroutine _slowDown;
};

}  // namespace sandlark::arcade_modes::pixel_action
