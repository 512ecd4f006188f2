#pragma once

#include <memory>
#include <optional>

#include "core/raycast/RayCaster.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/level_flow/Trajectory.h"
#include "event_modes/spear/ThrowAnimations.h"
#include "event_modes/spear/ThrowSpearProjectile.h"

namespace sandlark::core {
class UserInput;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::spear {

/// The player's figure: a press on it and a pull back aim, with the dots showing the flight, and the release throws.
/// It reads a pointer of its own, every frame. At no hit points left the level is lost, until a revive.
class ThrowSpearPlayerRoot final : public Component {
public:
    /// The dot that the torso turns to; the preview has more.
    static constexpr size_t LookDot = 70;

    ThrowSpearPlayerRoot();
    ~ThrowSpearPlayerRoot() override;
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> failCondition,
                   Ref<EventHealthView> eventHealthView);
    void Dispose();
    /// The revive: full hit points, and the pointer heard again.
    void ResetPlayer();
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _throwSpearWeapon.SetSoundMaster(soundMaster); }
    /// Where the drag hint points.
    Ref<SceneObject> TutorialPoint() const { return _tutorialPoint; }

private:
    Routine ReadInput();
    void Subscribe();
    void Unsubscribe();
    void OnStartedClick(Vec2 screenPosition);
    void OnMoving();
    void OnEndedClick();
    void OnPlayerDied();
    /// Ends an aim without a throw.
    void EndAim();
    Vec2 LookPoint() const;

    ThrowSpearTrajectoryDecorator _trajectory;
    ThrowSpearWeapon _throwSpearWeapon;
    /// The least x and y of an accepted throw's direction, whose length is 1.
    float _xDirectionThreshold = 0.2f;
    float _yDirectionThreshold = -0.2f;
    TorsoAnimation _torsoAnimation;
    ThrowAnimation _throwAnimation;
    EventHealth _health;
    float _touchMoveSensitivity = 11;
    float _touchZoomSensitivity = 0.01f;
    float _mouseMoveSensitivity = 11;
    float _mouseZoomSensitivity = 1;
    Ref<SceneObject> _tutorialPoint;

    Ref<Camera> _camera;
    std::unique_ptr<core::UserInput> _input;
    std::optional<core::RayCaster> _rayCaster;
    Coroutine _inputRoutine;
    bool _isActive = false;
    /// Whether the dots have ever shown an aim; before that they all stand on one spot.
    bool _hasAim = false;
    Ref<ILevelCompleteCondition> _failCondition;
    Ref<EventHealthView> _eventHealthView;
};

}  // namespace sandlark::event_modes::spear
