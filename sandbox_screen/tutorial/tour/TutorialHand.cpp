/*
 * Shows the texts and animates the hand and the marker in one of two ways. PointAt keeps the
 * pulsing hand on a target while the marker runs to it from the text; ShowDrag carries the hand
 * itself along a path. Both use `_moveAnimation`, so starting one stops the other. Positions are
 * compared in world units and converted when an object is placed, which lets a path join the
 * interface and the world.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/tutorial/tour/Tutorial.h"

namespace sandlark::sandbox_screen {

namespace {

// The pulse goes up and back, so a whole beat takes 0.6 seconds.
constexpr float HalfPulseSeconds = 0.3f;
/// In world units.
constexpr float ArrivalDistance = 0.1f;

// The hand and the marker are on the interface, and what they show may be in the world.
Vec2 WorldPointOf(const SceneObject& object) {
    return Ui::Contains(object) ? Camera::Main()->ScreenToWorld(object.Position()) : object.Position();
}

void PlaceAt(SceneObject& object, Vec2 worldPoint) {
    object.SetPosition(Ui::Contains(object) ? Camera::Main()->WorldToScreen(worldPoint) : worldPoint);
}

}  // namespace

void Tutorial::SetNotation(int number) {
    DisableText();
    // `number` is a value of Texts used as an index; `at` throws if the list is shorter.
    _notations.at(static_cast<size_t>(number))->SetActive(true);
    _notationsWindow->SetActive(true);
}

void Tutorial::DisableText() {
    for (const Ref<SceneObject>& notation : _notations) notation->SetActive(false);
}

void Tutorial::PuncScaleFinger(Ref<SceneObject> target, float speed) {
    StopFingerAnimations();
    _sequence.Kill(true);
    // The last pulse may have stopped midway, and the new one has to swing from the normal size.
    _finger->SetLocalScale(_normalScaleFinger);
    _point->SetPosition(_notationsWindow->Position());
    _point->SetActive(true);
    _sequence = Tweens::Scale(*_finger, _normalScaleFinger * PunchScaleFactor, HalfPulseSeconds)
                    .SetLoops(Tween::Endless, LoopType::Yoyo);
    _followAnimation = StartCoroutine(FingerFollow(_finger, target));
    _moveAnimation = StartCoroutine(MoveAnimation(_point, _notationsWindow, _finger, speed));
}

Routine Tutorial::MoveAnimation(Ref<SceneObject> target, Ref<SceneObject> start, Ref<SceneObject> end, float speed) {
    co_await NextFrame();
    // A thing that is gone leaves the target where it is.
    for (; target && start && end; co_await NextFrame()) {
        const Vec2 goal = WorldPointOf(*end);
        // On arrival the target jumps back to the start and sets off again. At 0.7 units a second
        // a path of 1.5 units takes about two seconds: (1.5 - 0.1) / 0.7 = 2.
        if (Distance(WorldPointOf(*target), goal) < ArrivalDistance) PlaceAt(*target, WorldPointOf(*start));
        PlaceAt(*target, MoveTowards(WorldPointOf(*target), goal, speed * Time::Delta()));
    }
}

Routine Tutorial::FingerFollow(Ref<SceneObject> target, Ref<SceneObject> start) {
    for (; target && start; co_await NextFrame()) PlaceAt(*target, WorldPointOf(*start));
}

void Tutorial::StopFingerAnimations() {
    _moveAnimation.Stop();
    _followAnimation.Stop();
}

// Also takes the text away, so a new text has to be set after this call, not before it.
void Tutorial::DisableFinger() {
    DisableText();
    _notationsWindow->SetActive(false);
    _point->SetActive(false);
    _finger->SetActive(false);
    _sequence.Kill(true);
    StopFingerAnimations();
}

void Tutorial::PointAt(Ref<SceneObject> target, float speed) {
    _finger->SetActive(true);
    PutHandOn(target);
    PuncScaleFinger(target, speed);
}

void Tutorial::PutHandOn(Ref<SceneObject> target) {
    if (target) PlaceAt(*_finger, WorldPointOf(*target));
}

void Tutorial::ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, float speed) {
    // The hand is not switched on here, and a pulse or marker left by PointAt is not ended; the
    // caller sees to both.
    PutHandOn(from);
    StopFingerAnimations();
    _moveAnimation = StartCoroutine(MoveAnimation(_finger, from, to, speed));
}

void Tutorial::KillPulse() {
    _sequence.Kill();
    // An example attached next is a child of the hand and would take on a half-grown size.
    _finger->SetLocalScale(_normalScaleFinger);
}

void Tutorial::Attach(Ref<SceneObject> example) {
    example->SetActive(true);
    example->SetParent(_finger, false);
    // Under the hand's picture.
    example->SetSiblingIndex(0);
    example->SetLocalPosition({});
}

void Tutorial::Detach(Ref<SceneObject> example) {
    example->SetActive(false);
    example->SetParent(_weaponExampleParent, false);
}

}  // namespace sandlark::sandbox_screen
