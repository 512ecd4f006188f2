#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/tutorial/HintHand.h"
#include "sandbox_screen/tutorial/tour/Tutorial.h"

namespace sandlark::sandbox_screen {

namespace {

constexpr float HalfPulseSeconds = 0.3f;
/// In world units.
constexpr float ArrivalDistance = 0.1f;

Vec2 WorldPointOf(const SceneObject& object) {
    return Ui::Contains(object) ? Camera::Main()->ScreenToWorld(object.Position()) : object.Position();
}

}  // namespace

void Tutorial::SetNotation(Texts text) {
    DisableText();
    _notations.at(static_cast<size_t>(text))->SetActive(true);
    _notationsWindow->SetActive(true);
}

void Tutorial::DisableText() {
    for (const Ref<SceneObject>& notation : _notations) notation->SetActive(false);
}

void Tutorial::PuncScaleFinger(Ref<SceneObject> target, float speed) {
    StopPointing();
    SceneObject& hand = _finger->Object();
    hand.SetActive(true);
    _finger->SetTarget(target);
    _sequence = Tweens::Scale(hand, _normalScaleFinger * PunchScaleFactor, HalfPulseSeconds)
                    .SetLoops(Tween::Endless, LoopType::Yoyo);
    _point->SetActive(true);
    _moveAnimation = StartCoroutine(MoveAnimation(_point, _notationsWindow, hand, speed));
}

void Tutorial::StopPointing() {
    StopFingerAnimations();
    _sequence.Kill();
    _finger->Object().SetLocalScale(_normalScaleFinger);
    _point->SetActive(false);
}

void Tutorial::ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, float speed) {
    StopPointing();
    _finger->Object().SetActive(true);
    _moveAnimation = StartCoroutine(MoveAnimation(_finger->Object(), from, to, speed));
}

Routine Tutorial::MoveAnimation(Ref<SceneObject> target, Ref<SceneObject> start, Ref<SceneObject> end, float speed) {
    for (bool first = true; start && end; first = false) {
        const Vec2 goal = WorldPointOf(*end);
        Vec2 point = WorldPointOf(*target);
        if (first || Distance(point, goal) < ArrivalDistance) point = WorldPointOf(*start);
        target->SetPosition(Camera::Main()->WorldToScreen(MoveTowards(point, goal, speed * Time::Delta())));
        co_await NextFrame();
    }
}

void Tutorial::StopFingerAnimations() {
    _moveAnimation.Stop();
    _finger->Deactivate();
}

void Tutorial::DisableFinger() {
    DisableText();
    _notationsWindow->SetActive(false);
    StopPointing();
    _finger->Object().SetActive(false);
}

void Tutorial::Attach(Ref<SceneObject> example) {
    if (!example) return;
    example->SetActive(true);
    example->SetParent(_finger->Object(), false);
    example->SetSiblingIndex(0);
    example->SetLocalPosition({});
}

void Tutorial::Detach(Ref<SceneObject> example) {
    if (!example) return;
    example->SetActive(false);
    example->SetParent(_weaponExampleParent, false);
}

}  // namespace sandlark::sandbox_screen
