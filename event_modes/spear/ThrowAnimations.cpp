/*
 * Animates a spear thrower: TorsoAnimation turns the body a little at each call, and
 * ThrowAnimation plays the arm's swing as a tween sequence. The sequence handle is kept so that
 * Cancel and HideSpear can kill a swing before its callback lets the spear go. Construct has to
 * run before the first throw, because Reload slides the spear to the position stored there.
 */
#include "event_modes/spear/ThrowAnimations.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::event_modes::spear {

void TorsoAnimation::Describe(Fields& fields) {
    FIELDS(_transformToRotate, _hasLimits, _minLimit, _maxLimit);
}

void TorsoAnimation::LookAtPoint(Vec2 position, TorsoDirection direction) {
    const Vec2 torso = _transformToRotate->Position();
    Vec2 way;
    switch (direction) {
        case TorsoDirection::Straight:
            way = (position - torso).Normalized();
            break;
        case TorsoDirection::Reverted:
            way = (torso - position).Normalized();
            break;
        default:
            throw OutOfRangeError("direction");
    }
    // The turn aims the torso's own x axis, which a mirrored figure shows pointing backwards.
    const float current = _transformToRotate->Rotation();
    // A point on the torso itself gives no direction, so the angle stays as it is.
    const float target = way == Vec2() ? current : way.Angle();
    // Goes the short way round: from 350 to 10 degrees in a frame of 0.02 seconds, the share is
    // 0.2 of 20, giving 354. The clamp stops a frame longer than 0.1 seconds from overshooting.
    const float turned = current + DeltaAngle(current, target) * Clamp01(Time::Delta() * Speed);
    _transformToRotate->SetRotation(_hasLimits ? Limited(turned) : turned);
}

float TorsoAnimation::Limited(float degrees) const {
    const float angle = WrapAngle(degrees);
    const float low = WrapAngle(_minLimit);
    // Wrapped, 360 would become 0, and the default range of 0 to 360 would shrink to a single
    // angle.
    const float high = _maxLimit >= 360 ? 360 : WrapAngle(_maxLimit);
    // With limits 330 and 30 the range crosses 0: 350 is inside, while 100 is outside and goes to
    // 30, which is 70 degrees off against 130.
    const bool inside = low <= high ? angle >= low && angle <= high : angle >= low || angle <= high;
    if (inside) return angle;
    return std::abs(DeltaAngle(angle, low)) <= std::abs(DeltaAngle(angle, high)) ? low : high;
}

void ThrowAnimation::Describe(Fields& fields) {
    FIELDS(_rotationTransform, _animationTime, _preThrowAngle, _throwAngle, _defaultAngle, _spearSprite,
           _spearReloadPoint);
}

void ThrowAnimation::Construct() {
    _spearDefaultPosition = _spearSprite->Object().LocalPosition();
}

void ThrowAnimation::StartThrow(std::function<void()> afterThrowCallback) {
    _throw = Tweens::NewSequence(_rotationTransform)
                 .Append(Tweens::LocalRotate(_rotationTransform, _preThrowAngle, _animationTime))
                 .Append(Tweens::LocalRotate(_rotationTransform, _throwAngle, _animationTime))
                 .AppendCallback([this, afterThrowCallback = std::move(afterThrowCallback)] {
                     // The throw comes first, then the spear is set back to the reload point. Its
                     // slide into the hand runs alongside the arm's return, both lasting
                     // _animationTime.
                     afterThrowCallback();
                     Reload();
                 })
                 .Append(Tweens::LocalRotate(_rotationTransform, _defaultAngle, _animationTime));
}

void ThrowAnimation::Reload() {
    const Ref<SceneObject> spear = _spearSprite->Object();
    spear->SetPosition(_spearReloadPoint->Position());
    Tweens::LocalMove(spear, _spearDefaultPosition, _animationTime);
}

void ThrowAnimation::Cancel() {
    // Killed first, or the old sequence would go on turning the arm against the new tween and
    // still let the spear go.
    _throw.Kill();
    Tweens::LocalRotate(_rotationTransform, _defaultAngle, _animationTime);
}

void ThrowAnimation::HideSpear() {
    _throw.Kill();
    _spearSprite->SetEnabled(false);
}

}  // namespace sandlark::event_modes::spear
