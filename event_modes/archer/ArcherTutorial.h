#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Routine.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes::archer {

/// The first level's hint: a circle that pulses on the thrower's hand and a finger that draws from it, again and
/// again. It goes a tenth of its time after the last tap, once it has shown for its time and been tapped.
class ArcherTutorial final : public Tracked, public sandbox_screen::IMiniGameTutorial {
public:
    void Describe(Fields& fields);

    /// `levelIndex` is the mode's level number; above 1 it never shows.
    void Construct(Ref<ICoroutine> coroutine, int levelIndex);
    void DisableTutorial();
    void EnableTutorial();

    bool IsHided() const override { return _isHided; }
    /// Show and hide it at once.
    void Activate() override;
    void Deactivate() override;

private:
    Routine AwaitTap();

    Ref<SceneObject> _tutorialContainer;
    /// Seconds.
    float _tutorialTime = 5;
    Ref<SceneObject> _circleImage;
    float _circleAnimationTime = 0.5f;
    Vec2 _minScale{1, 1};
    Vec2 _maxScale{1, 1};
    Ref<SceneObject> _fingerImage;
    float _fingerAnimationTime = 1.5f;
    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;

    Sequence _circleAnimation;
    Sequence _fingerAnimation;
    bool _isHided = false;
};

}  // namespace sandlark::event_modes::archer
