#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
class IDragEntity;
class IInput;
class IRayCaster;
}  // namespace sandlark::core

namespace sandlark::world {

class IDragAndDropEntity {
public:
    virtual ~IDragAndDropEntity() = default;

    /// Whether a press picks a body. A drag that has begun goes on to its release.
    virtual void Activate(bool value) = 0;
    virtual void OnAdActivate(bool active) = 0;
};

/// Lets the pointer pick up a body, carry it and let it go.
class DragAndDropEntity final : public Tracked, public IDragAndDropEntity {
public:
    DragAndDropEntity(Ref<Camera> camera, Ref<core::IInput> input, Ref<core::IRayCaster> rayCaster);

    void Activate(bool value) override { _isActive = value; }
    void OnAdActivate(bool active) override { _isAdActive = active; }
    void Dispose();

private:
    void OnStartedClick(Vec2 screenPoint);
    void OnMoving();
    void OnEndedClick();

    Ref<Camera> _camera;
    Ref<core::IInput> _input;
    Ref<core::IRayCaster> _rayCaster;
    Ref<core::IDragEntity> _current;
    bool _isActive = true;
    bool _isAdActive = false;
};

}  // namespace sandlark::world
