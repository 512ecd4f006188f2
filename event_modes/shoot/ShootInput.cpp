/*
 * Turns the mouse into an aim point and shots, and keeps the gun turned toward that aim.
 * MouseInput stores the pointer's screen position on its own object, and WeaponRotator asks for it
 * in world space at the end of each frame. Construct has to come first, as it supplies the camera
 * and the callback.
 */
#include "event_modes/shoot/ShootInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace sandlark::event_modes::shoot {

Vec2 MouseInput::TargetPoint() const {
    return _mainCamera->ScreenToWorld(Object().Position());
}

void MouseInput::Construct(Ref<Camera> mainCamera, Action onClickCallback) {
    _mainCamera = Require(mainCamera, "mainCamera");
    _rayCaster.emplace(_mainCamera);
    _onClickCallback = Require(std::move(onClickCallback), "onClickCallback");
    _isEnabled = true;
}

void MouseInput::OnUpdate() {
    if (!_isEnabled) return;
    const Vec2 pointer = Input::MousePosition();
    Object().SetPosition(pointer);
    if (Input::MouseUp() && _rayCaster->IsNotUIObject(pointer)) _onClickCallback();
}

WeaponRotator::WeaponRotator(Ref<SceneObject> transformToRotate, Ref<IShootInput> shootInput, Ref<ICoroutine> coroutine)
    : _transformToRotate(Require(transformToRotate, "transformToRotate")),
      _shootInput(Require(shootInput, "shootInput")),
      _coroutine(Require(coroutine, "coroutine")) {}

void WeaponRotator::StartRotation() {
    _coroutine->StartCoroutine(Rotate());
}

Routine WeaponRotator::Rotate() {
    for (;;) {
        co_await EndOfFrame();
        const Vec2 toTarget = _shootInput->TargetPoint() - _transformToRotate->Position();
        // The gun's right axis ends up on the target: an offset of (1, 1) gives 45 degrees.
        _transformToRotate->SetRotation(Degrees(std::atan2(toTarget.y, toTarget.x)));
    }
}

}  // namespace sandlark::event_modes::shoot
