/*
 * Runs the survival countdown and, separately, a looping finger hint. The timer prepares and hides
 * its view when it is built; starting it shows the view and launches a coroutine that feeds it the
 * time left each frame, then completes the win condition. The hint moves a sprite round four
 * points while a second coroutine counts time and watches for taps to decide when to hide it.
 */
#include "event_modes/rescue/SurviveTimer.h"

#include <cmath>

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::rescue {

using core::ExtentionsCanvases;

void SurviveTimerView::Describe(Fields& fields) {
    FIELDS(_canvasGroup, _timerImage, _timerText);
}

void SurviveTimerView::Construct(float maxTime) {
    // `UpdateTimer` divides by this value, so zero must not get through, and a negative one would
    // turn the ring's fill around.
    if (maxTime <= 0) throw OutOfRangeError("maxTime");
    _maxTime = maxTime;
    UpdateTimer(maxTime);
}

void SurviveTimerView::UpdateTimer(float time) {
    // With 8 seconds in all, 7.6 left shows 8 and fills 0.95 of the ring, while 2.5 shows 2. The
    // last update can be slightly below zero, and the clamp keeps a minus sign off the dial.
    _timerText->SetText(std::to_string(std::max(0L, std::lrint(time))));
    _timerImage->SetFillAmount(time / _maxTime);
}

void SurviveTimerView::EnableView() {
    // It takes the ink meter's place once that has faded out.
    ExtentionsCanvases::DelayedEnableGroup(_canvasGroup, ExtentionsCanvases::Duration, ExtentionsCanvases::Duration);
}

void SurviveTimerView::DisableView(float duration) {
    ExtentionsCanvases::DisableGroup(_canvasGroup, duration);
}

SurviveTimer::SurviveTimer(Ref<ILevelCompleteCondition> winCondition, Ref<SurviveTimerView> surviveTimerView,
                           float timeToSurvive, Ref<ICoroutine> coroutine)
    : _winCondition(Require(winCondition, "winCondition")),
      _surviveTimerView(Require(surviveTimerView, "surviveTimerView")),
      _coroutine(Require(coroutine, "coroutine")),
      _timeToSurvive(timeToSurvive) {
    if (timeToSurvive <= 0) throw OutOfRangeError("timeToSurvive");
    _surviveTimerView->Construct(timeToSurvive);
    _surviveTimerView->DisableView(0);
}

void SurviveTimer::StartSurviveTimer() {
    _surviveTimerView->EnableView();
    _coroutine->StartCoroutine(CountDown());
}

Routine SurviveTimer::CountDown() {
    float time = _timeToSurvive;
    for (;;) {
        // The wait comes before the subtraction, so the time of the frame that started the
        // countdown is not taken off.
        co_await NextFrame();
        time -= Time::Delta();
        _surviveTimerView->UpdateTimer(time);
        if (time > 0) continue;
        _winCondition->SetComplete();
        _surviveTimerView->DisableView(ExtentionsCanvases::Duration);
        co_return;
    }
}

void RescueRagdollTutorial::Describe(Fields& fields) {
    FIELDS(_fingerSprite, _pointsList, _sideMoveTime, _tutorialTime);
}

void RescueRagdollTutorial::Construct(int levelIndex, Ref<ICoroutine> coroutine) {
    _coroutine = Require(coroutine, "coroutine");
    if (levelIndex > 1) return DisableTutorial();
    // The hint reads points 0 to 3 by index. The check stands after the level test, so later
    // levels may leave the list short.
    if (_pointsList.size() < MinPoints) throw OutOfRangeError("Countless, than 4!");
    StartTutorial();
}

void RescueRagdollTutorial::DisableTutorial() {
    _tapWait.Stop();
    _sequence.Kill();
    _fingerSprite->Object().SetActive(false);
}

void RescueRagdollTutorial::StartTutorial() {
    SceneObject& finger = _fingerSprite->Object();
    finger.SetActive(true);
    finger.SetLocalPosition(_pointsList[0]->LocalPosition());
    Sequence sequence = Tweens::NewSequence(&finger);
    // The finger starts on point 0 and the lap ends there too, so the endless loop has no jump. At
    // 0.5 seconds a side, one lap takes 2 seconds.
    for (const size_t index : {1u, 2u, 3u, 0u}) {
        sequence.Append(Tweens::LocalMove(&finger, _pointsList[index]->LocalPosition(), _sideMoveTime));
    }
    _sequence = sequence.SetLoops(Tween::Endless);
    _tapWait = _coroutine->StartCoroutine(AwaitTap());
}

Routine RescueRagdollTutorial::AwaitTap() {
    // Hides a little after the last tap, once it has shown for its time.
    float counted = 0;
    bool tapped = false;
    for (;;) {
        // Time alone never hides the finger; a tap is needed too. With a tutorial time of 5, each
        // tap sets the counter to 4.5, whether it stood at 1 or at 12, so the finger goes about
        // half a second after the last tap.
        if (counted >= _tutorialTime && tapped) {
            DisableTutorial();
            co_return;
        }
        counted += Time::Delta();
        if (Input::MouseDown()) {
            tapped = true;
            counted = 0.9f * _tutorialTime;
        }
        co_await NextFrame();
    }
}

}  // namespace sandlark::event_modes::rescue
