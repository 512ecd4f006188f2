#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class Camera;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {
class IInput;
class IRayCaster;
}  // namespace sandlark::core

namespace sandlark::world {

class IToolSystem;

class IDrawTool {
public:
    virtual ~IDrawTool() = default;

    virtual bool IsActive() const = 0;
    /// Whether a press starts a line. One that has begun goes on to its release.
    virtual void Activate(bool value) = 0;
    virtual void Dispose() = 0;
};

/// Turns a stroke of the pointer, from a body to another or to empty space, into a joining tool.
class DrawTool final : public Tracked, public IDrawTool {
public:
    DrawTool(Ref<Camera> camera, Ref<core::IInput> input, Ref<core::IRayCaster> rayCaster, Ref<IToolSystem> toolsRoot);

    bool IsActive() const override { return _isActive; }
    void Activate(bool value) override { _isActive = value; }
    void Dispose() override;

private:
    void OnStartedClick(Vec2 screenPoint);
    void OnMoving();
    void OnEndedClick(Vec2 screenPoint);
    /// The body of the draggable thing there, or none.
    Ref<RigidBody> BodyAt(Vec2 screenPoint) const;
    Vec2 PointerInWorld() const;

    Ref<core::IInput> _input;
    Ref<Camera> _camera;
    Ref<core::IRayCaster> _rayCaster;
    Ref<IToolSystem> _toolsRoot;
    Ref<RigidBody> _firstBody;
    /// On the screen.
    Vec2 _startPosition;
    bool _isActive = false;
};

}  // namespace sandlark::world
