#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/base/Names.h"
#include "engine/scene/Component.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::event_modes::spear {

/// Which way a torso turns to a point: `Straight` faces it, `Reverted` turns its back to it, which faces a figure that
/// is mirrored towards the point.
NAMED_ENUM(TorsoDirection, Straight, Reverted);

/// Turns a thrower's torso a part of the way to a point at each call, within its limits.
class TorsoAnimation final {
public:
    /// The share of the way that a call turns, per second of the frame.
    static constexpr float Speed = 10;

    void Describe(Fields& fields);

    void LookAtPoint(Vec2 position, TorsoDirection direction);

private:
    /// The angle kept within [min, max] in 0 to 360; a minimum above the maximum is a range across 0.
    float Limited(float degrees) const;

    Ref<SceneObject> _transformToRotate;
    bool _hasLimits = false;
    float _minLimit = 0;
    float _maxLimit = 360;
};

/// A thrower's arm: it swings back, forward, lets go and comes back, and a new spear slides into the hand.
class ThrowAnimation final {
public:
    void Describe(Fields& fields);

    void Construct();
    /// `afterThrowCallback` runs when the arm lets go, two phases after the call.
    void StartThrow(std::function<void()> afterThrowCallback);
    /// The spear in the hand goes, and a swing under way stops where it is.
    void HideSpear();
    /// A swing under way lets nothing go, and the arm goes back to rest.
    void Cancel();

private:
    void Reload();

    Ref<SceneObject> _rotationTransform;
    /// Seconds of each phase.
    float _animationTime = 0.15f;
    /// Local degrees of the arm.
    float _preThrowAngle = 0;
    float _throwAngle = 0;
    float _defaultAngle = 0;
    Ref<SpriteRenderer> _spearSprite;
    Ref<SceneObject> _spearReloadPoint;

    Vec2 _spearDefaultPosition;
    Sequence _throw;
};

}  // namespace sandlark::event_modes::spear
