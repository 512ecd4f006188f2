/*
 * Turns a press, pull and release of the pointer into a spear throw. Construct wires the camera,
 * ray caster, input, trajectory and health together; a coroutine then polls the input each frame,
 * and its click and move events drive the aim. _isActive spans one press that began on the figure,
 * while _hasAim stays set once an aim has been accepted. Death removes the handlers but leaves the
 * polling routine running, so ResetPlayer has just to restore the health and subscribe again.
 */
#include "event_modes/spear/ThrowSpearPlayerRoot.h"

#include "core/input/UserInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::spear {

// Both are defined here because the header merely declares UserInput, and std::unique_ptr needs
// the complete type to delete it.
ThrowSpearPlayerRoot::ThrowSpearPlayerRoot() = default;
ThrowSpearPlayerRoot::~ThrowSpearPlayerRoot() = default;

void ThrowSpearPlayerRoot::Describe(Fields& fields) {
    FIELDS(_trajectory, _throwSpearWeapon, _xDirectionThreshold, _yDirectionThreshold, _torsoAnimation, _throwAnimation,
           _health, _touchMoveSensitivity, _touchZoomSensitivity, _mouseMoveSensitivity, _mouseZoomSensitivity);
    fields.Add("TutorialPoint", _tutorialPoint);
}

void ThrowSpearPlayerRoot::Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> failCondition,
                                     Ref<EventHealthView> eventHealthView) {
    _camera = Require(camera, "camera");
    _eventHealthView = Require(eventHealthView, "eventHealthView");
    // Comes before the input, which is handed a pointer to it.
    _rayCaster.emplace(_camera);
    // Only the pointer's place is read, so the sensitivities change nothing here.
    if (Device::IsMobile()) {
        _input = std::make_unique<core::TouchScrollInput>(_touchMoveSensitivity, _touchZoomSensitivity, _camera,
                                                          &*_rayCaster);
    } else {
        _input = std::make_unique<core::MouseScrollInput>(_mouseMoveSensitivity, _mouseZoomSensitivity, _camera,
                                                          &*_rayCaster);
    }
    _trajectory.Construct();
    // LookPoint reads dot 70, so at least 71 dots are needed; checking here keeps that lookup in
    // range later.
    if (_trajectory.Points().size() <= LookDot) throw OutOfRangeError("trajectory");
    _inputRoutine = StartCoroutine(ReadInput());
    _isActive = false;
    _failCondition = Require(failCondition, "failCondition");
    _health.Construct([view = _eventHealthView](float health) { view->UpdateHealthView(health); },
                      [this] { OnPlayerDied(); });
    _eventHealthView->Construct(_health.CurrentHealth, this);
    Subscribe();
    _throwAnimation.Construct();
}

Routine ThrowSpearPlayerRoot::ReadInput() {
    // Once the component is disabled the loop ends for good, since Construct alone starts it.
    while (Enabled()) {
        _input->Update();
        co_await NextFrame();
    }
}

void ThrowSpearPlayerRoot::Dispose() {
    _inputRoutine.Stop();
    Unsubscribe();
}

void ThrowSpearPlayerRoot::ResetPlayer() {
    _health.Restore();
    Subscribe();
}

void ThrowSpearPlayerRoot::Subscribe() {
    // Removing first keeps a repeated call, such as a reset without a death, from hearing each
    // event twice.
    Unsubscribe();
    _input->StartedClick.Add(this, &ThrowSpearPlayerRoot::OnStartedClick);
    _input->Moving.Add(this, &ThrowSpearPlayerRoot::OnMoving);
    _input->EndedClick.Add(this, &ThrowSpearPlayerRoot::OnEndedClick);
}

void ThrowSpearPlayerRoot::Unsubscribe() {
    if (!_input) return;
    _input->StartedClick.Remove(this);
    _input->Moving.Remove(this);
    _input->EndedClick.Remove(this);
}

void ThrowSpearPlayerRoot::OnStartedClick(Vec2 screenPosition) {
    if (!_rayCaster->IsNotUIObject(screenPosition)) return;
    if (_rayCaster->TryGetAny<ThrowSpearPlayerRoot>(screenPosition) != this) return;
    _trajectory.Show();
    _isActive = true;
}

void ThrowSpearPlayerRoot::OnMoving() {
    if (!_isActive) return;
    const Vec2 pointer = _camera->ScreenToWorld(_input->MousePosition());
    // The throw goes opposite to the pull: with the start at (0, 0) and the pointer at (-3, -4)
    // the direction is (0.6, 0.8), which passes the default thresholds of 0.2 and -0.2.
    const Vec2 direction = (_trajectory.StartPointPosition() - pointer).Normalized();
    // Backwards or steeply down: the dots keep the last aim.
    if (direction.y < _yDirectionThreshold || direction.x < _xDirectionThreshold) return;
    _trajectory.Calculate(pointer, ThrowDirection::Reverted);
    _hasAim = true;
    _torsoAnimation.LookAtPoint(LookPoint(), TorsoDirection::Straight);
}

void ThrowSpearPlayerRoot::OnEndedClick() {
    if (!_isActive) return;
    // The dots are still read below, so clearing the trajectory must leave their positions in
    // place.
    EndAim();
    // A second finger or a lost focus takes the aim back; and before any aim the dots lead nowhere.
    if (_input->IsCancelled() || !_hasAim) return;
    _torsoAnimation.LookAtPoint(LookPoint(), TorsoDirection::Straight);
    _throwAnimation.StartThrow([this] {
        // The player may have died by the time the animation calls back.
        if (_health.IsAlive()) _throwSpearWeapon.Throw(_trajectory.GetPositionsArray(), _health.CollisionIgnoreList());
    });
}

void ThrowSpearPlayerRoot::EndAim() {
    _trajectory.Clear();
    _isActive = false;
}

void ThrowSpearPlayerRoot::OnPlayerDied() {
    _failCondition->SetComplete();
    Unsubscribe();
    // Without this, a press held at the moment of death would still count as an aim after the
    // revive.
    EndAim();
}

Vec2 ThrowSpearPlayerRoot::LookPoint() const {
    return _trajectory.Points().at(LookDot)->Position();
}

}  // namespace sandlark::event_modes::spear
