#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::event_modes::destroy {

/// The motions of an enemy figure: a bob while it waits, and a slide between the place where it shows and the one
/// where it hides. The archer's enemies move by it too.
class DestroyRagdollEnemyAnimation final : public Tracked {
public:
    /// Starts the bob at once.
    DestroyRagdollEnemyAnimation(Ref<SceneObject> transformToHide, Ref<SceneObject> hidedPoint,
                                 Ref<SceneObject> shownPoint, float hideTime);

    /// Ends the bob. A time of 0 is the hide time.
    void Hide(float animationTime = 0);
    /// Bobs again once it is back.
    void Show();
    /// Hides it over that time for good: once there, it is gone, with all that it holds.
    void SinkAway(float animationTime);
    void StartIdleAnimation();

private:
    /// How far the bob takes the figure down, and the seconds of each way.
    static constexpr float IdleDepth = 0.025f;
    static constexpr float ShortestIdle = 0.4f;
    static constexpr float LongestIdle = 0.7f;

    Ref<SceneObject> _transformToHide;
    Ref<SceneObject> _hidedPoint;
    Ref<SceneObject> _shownPoint;
    float _hideTime;
    Tween _idleAnimation;
};

}  // namespace sandlark::event_modes::destroy
