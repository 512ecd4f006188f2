/*
 * Drives one scene object with tweens: a slight bob while it waits, and slides between two points.
 * Building it starts the bob, Hide stops the bob and slides to the hidden point, and Show slides
 * back and bobs again on arrival. SinkAway is the one-way form, which ends by switching the object
 * off.
 */
#include "event_modes/destroy/DestroyRagdollEnemyAnimation.h"

#include "engine/scene/Random.h"

namespace sandlark::event_modes::destroy {

DestroyRagdollEnemyAnimation::DestroyRagdollEnemyAnimation(Ref<SceneObject> transformToHide,
                                                           Ref<SceneObject> hidedPoint, Ref<SceneObject> shownPoint,
                                                           float hideTime)
    : _transformToHide(Require(transformToHide, "transformToHide")),
      _hidedPoint(Require(hidedPoint, "hidedPoint")),
      _shownPoint(Require(shownPoint, "shownPoint")),
      _hideTime(hideTime) {
    if (hideTime <= 0) throw OutOfRangeError("hideTime");
    StartIdleAnimation();
}

void DestroyRagdollEnemyAnimation::Hide(float animationTime) {
    _idleAnimation.Kill();
    // A time of 0 or below falls back to the hide time, which the constructor has checked to be
    // positive.
    Tweens::LocalMove(_transformToHide, _hidedPoint->LocalPosition(), animationTime > 0 ? animationTime : _hideTime)
        .SetEase(Ease::InOutSine);
}

void DestroyRagdollEnemyAnimation::Show() {
    Tweens::LocalMove(_transformToHide, _shownPoint->LocalPosition(), _hideTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([self = Ref<DestroyRagdollEnemyAnimation>(this)] {
            if (self) self->StartIdleAnimation();
        });
}

void DestroyRagdollEnemyAnimation::SinkAway(float animationTime) {
    _idleAnimation.Kill();
    Tweens::LocalMove(_transformToHide, _hidedPoint->LocalPosition(), animationTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([hidden = _transformToHide] {
            if (hidden) hidden->SetActive(false);
        });
}

void DestroyRagdollEnemyAnimation::StartIdleAnimation() {
    // The bob is measured from where the figure stands now: from a height of 1 it swings between 1
    // and 0.975. Starting it before a slide has ended would fix it at the wrong height.
    const float top = _transformToHide->LocalPosition().y;
    const float duration = Random::Range(ShortestIdle, LongestIdle);
    _idleAnimation = Tweens::LocalMoveY(_transformToHide, top - IdleDepth, duration)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(Tween::Endless, LoopType::Yoyo);
}

}  // namespace sandlark::event_modes::destroy
