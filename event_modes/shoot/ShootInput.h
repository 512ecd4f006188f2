#pragma once

#include <optional>

#include "core/raycast/RayCaster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Camera;
}

namespace sandlark::event_modes::shoot {

/// The aim and the trigger of a shoot level.
class IShootInput {
public:
    virtual ~IShootInput() = default;

    /// Where the pointer is, in the world.
    virtual Vec2 TargetPoint() const = 0;
    virtual void Construct(Ref<Camera> mainCamera, Action onClickCallback) = 0;
    virtual void EnableInput() = 0;
    virtual void DisableInput() = 0;
};

/// Follows the pointer and fires at each release that is not on the interface. Its object's position holds the last
/// pointer position on the screen.
class MouseInput final : public Component, public IShootInput {
public:
    Vec2 TargetPoint() const override;
    void Construct(Ref<Camera> mainCamera, Action onClickCallback) override;
    void EnableInput() override { _isEnabled = true; }
    void DisableInput() override { _isEnabled = false; }

private:
    void OnUpdate() override;

    bool _isEnabled = false;
    Ref<Camera> _mainCamera;
    Action _onClickCallback;
    std::optional<core::RayCaster> _rayCaster;
};

/// Turns the gun toward the aim at the end of every frame.
class WeaponRotator final {
public:
    WeaponRotator(Ref<SceneObject> transformToRotate, Ref<IShootInput> shootInput, Ref<ICoroutine> coroutine);

    void StartRotation();

private:
    Routine Rotate();

    Ref<SceneObject> _transformToRotate;
    Ref<IShootInput> _shootInput;
    Ref<ICoroutine> _coroutine;
};

}  // namespace sandlark::event_modes::shoot
