/*
 * Runs the hint of the archer mode's first level. Construct either hides it for good on later
 * levels or shows its container, starts the two endless tweens and hands AwaitTap to the caller's
 * coroutine runner. AwaitTap ends in DisableTutorial, which kills the tweens and sets _isHided.
 */
#include "event_modes/archer/ArcherTutorial.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::event_modes::archer {

/// Share of its time that is left after a tap.
constexpr float AfterTap = 0.1f;

void ArcherTutorial::Describe(Fields& fields) {
    FIELDS(_tutorialContainer, _tutorialTime, _circleImage, _circleAnimationTime, _minScale, _maxScale, _fingerImage,
           _fingerAnimationTime, _startPoint, _endPoint);
}

void ArcherTutorial::Construct(Ref<ICoroutine> coroutine, int levelIndex) {
    Require(coroutine, "coroutine");
    if (levelIndex > 1) return DisableTutorial();
    _tutorialContainer->SetActive(true);
    EnableTutorial();
    coroutine->StartCoroutine(AwaitTap());
}

void ArcherTutorial::DisableTutorial() {
    _circleAnimation.Kill();
    _fingerAnimation.Kill();
    _tutorialContainer->SetActive(false);
    _isHided = true;
}

void ArcherTutorial::EnableTutorial() {
    _circleImage->SetLocalScale(_minScale);
    _circleAnimation = Tweens::NewSequence(_circleImage);
    _circleAnimation.Append(Tweens::Scale(_circleImage, _maxScale, _circleAnimationTime))
        .Append(Tweens::Scale(_circleImage, _minScale, _circleAnimationTime))
        .SetLoops(Tween::Endless);
    _fingerImage->SetLocalPosition(_startPoint->LocalPosition());
    _fingerAnimation = Tweens::NewSequence(_fingerImage);
    // The way back takes no time, so the finger jumps to the start and is seen to draw in one
    // direction only.
    _fingerAnimation.Append(Tweens::LocalMove(_fingerImage, _endPoint->LocalPosition(), _fingerAnimationTime))
        .Append(Tweens::LocalMove(_fingerImage, _startPoint->LocalPosition(), 0))
        .SetLoops(Tween::Endless);
}

void ArcherTutorial::Activate() {
    _tutorialContainer->SetActive(true);
}

// Switches the container alone; the tweens, the wait for a tap and _isHided stay as they are.
void ArcherTutorial::Deactivate() {
    _tutorialContainer->SetActive(false);
}

Routine ArcherTutorial::AwaitTap() {
    float shown = 0;
    bool tapped = false;
    for (;;) {
        if (shown >= _tutorialTime && tapped) break;
        shown += Time::Delta();
        if (Input::MouseDown()) {
            tapped = true;
            // With 5 seconds, each tap sets the clock to 4.5, whether it stood at 1 or at 20, so
            // half a second is left. Without a tap the loop never ends.
            shown = (1 - AfterTap) * _tutorialTime;
        }
        co_await NextFrame();
    }
    DisableTutorial();
}

}  // namespace sandlark::event_modes::archer
