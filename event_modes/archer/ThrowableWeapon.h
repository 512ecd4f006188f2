#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::path_drawing {
class IDrawUserInput;
class ProjectilePath;
}  // namespace sandlark::event_modes::path_drawing

namespace sandlark::event_modes::archer {

class ArcherProjectile;

/// The thrower's arm: a wind-up while the path is drawn, and a throw whose end lets the knife go. Angles are the
/// local rotations of the upper arm and the forearm, in degrees.
class HandAnimation final {
public:
    static constexpr float ReturnTime = 0.1f;

    void Describe(Fields& fields);

    /// Takes the arm's pose now as its rest.
    void Construct();
    void StartPrepareAnimation();
    /// `animationCallback` runs when the forearm has swung through, after the knife in the hand is hidden.
    void StartTrowAnimation(Action animationCallback);
    /// Back to rest.
    void StartRestAnimation(float time);
    /// A knife in the hand again, for the next throw.
    void ShowKnife();

private:
    void TurnTo(float upperArmAngle, float foreArmAngle, float time);

    float _animationTime = 0.5f;
    Ref<SceneObject> _upperArmTransform;
    float _upperArmBeforeThrowAngle = 0;
    float _upperArmAngle = 0;
    Ref<SceneObject> _foreArmTransform;
    float _foreArmBeforeThrowAngle = 0;
    float _foreArmAngle = 0;
    Ref<SpriteRenderer> _knifeSprite;

    float _defaultUpperArmAngle = 0;
    float _defaultForeArmAngle = 0;
};

/// The thrower of an archer level: each drawn path becomes a knife that leaves the throw point, until the throws are
/// used up; the level fails a while of real time after the last knife's flight, unless it was won. A stroke that ends
/// where it began, or that a second finger touched, is taken back and throws nothing.
class ThrowableWeapon final : public Component {
public:
    /// In world units, so that a tap's jitter in a tiny window is one too.
    static constexpr float TakeBackDistance = 0.4f;

    void Describe(Fields& fields) override;

    void Construct(Ref<path_drawing::IDrawUserInput> input, Ref<path_drawing::ProjectilePath> path, int throwsCount,
                   float waitForFailTime, Ref<ILevelCompleteCondition> failCondition);
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

    /// The path's callbacks: a stroke has begun on the hand, and one is complete.
    void PrepareToThrow();
    void Throw(std::vector<Vec2> path);
    /// A knife's report.
    void OnPathComplete();
    /// The revive: every throw back, and drawing with them.
    void RestoreThrows();

    int ThrowsLeft() const { return _currentThrowsCount; }

private:
    /// Watches the stroke under way.
    void OnUpdate() override;
    void TakeBack();
    void Launch(std::vector<Vec2> path);
    Routine FailLater();

    Ref<ArcherProjectile> _projectileTemplate;
    Ref<SceneObject> _throwPoint;
    Ref<SceneObject> _projectileContainer;
    HandAnimation _handAnimation;

    Ref<path_drawing::IDrawUserInput> _playerInput;
    Ref<path_drawing::ProjectilePath> _path;
    Ref<core::ISoundMaster> _soundMaster;
    /// From the press of a stroke to its end.
    bool _isAiming = false;
    bool _isSpoilt = false;
    int _throwsCount = 0;
    int _currentThrowsCount = 0;
    float _waitForFailTime = 0;
    Coroutine _failRoutine;
    Ref<ILevelCompleteCondition> _failCondition;
};

}  // namespace sandlark::event_modes::archer
