#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace sandlark::sandbox_screen {
class InterfaceWindowSwitcher;
}

namespace sandlark::event_modes::path_drawing {

/// The pointer of a mode in which the player draws: a press, drags and a release, in screen positions, looked at once a
/// frame while it is polled.
class IDrawUserInput {
public:
    virtual ~IDrawUserInput() = default;

    virtual Event<Vec2>& PointerDown() = 0;
    virtual Event<Vec2>& PointerDrag() = 0;
    virtual Event<Vec2>& PointerUp() = 0;
    /// Polls from the next frame on.
    virtual void StartUpdate() = 0;
    /// Stops polling; harmless when repeated.
    virtual void Dispose() = 0;
    /// While blocked it raises nothing.
    virtual void SetBlock(bool isBlocked) = 0;
};

/// Polls on a host's routine, and raises nothing while it is blocked or while the HUD is hidden.
class DrawDrawUserInput : public Tracked, public IDrawUserInput {
public:
    DrawDrawUserInput(Ref<ICoroutine> coroutine, Ref<sandbox_screen::InterfaceWindowSwitcher> interfaceWindowSwitcher);

    Event<Vec2>& PointerDown() override { return _pointerDown; }
    Event<Vec2>& PointerDrag() override { return _pointerDrag; }
    Event<Vec2>& PointerUp() override { return _pointerUp; }
    void StartUpdate() override;
    void Dispose() override;
    void SetBlock(bool isBlocked) override { _isBlocked = isBlocked; }

protected:
    /// Looks at the pointer of this frame.
    virtual void UpdatePointer() = 0;

    void InvokePointerDownEvent(Vec2 position) { _pointerDown.Raise(position); }
    void InvokePointerDragEvent(Vec2 position) { _pointerDrag.Raise(position); }
    void InvokePointerUpEvent(Vec2 position) { _pointerUp.Raise(position); }

private:
    Routine Poll();

    Ref<ICoroutine> _coroutine;
    Ref<sandbox_screen::InterfaceWindowSwitcher> _interfaceWindowSwitcher;
    Coroutine _routine;
    bool _isBlocked = false;
    Event<Vec2> _pointerDown;
    Event<Vec2> _pointerDrag;
    Event<Vec2> _pointerUp;
};

/// The left button: a drag every frame that it is held, moved or not.
class MouseInput final : public DrawDrawUserInput {
public:
    using DrawDrawUserInput::DrawDrawUserInput;

private:
    void UpdatePointer() override;
};

/// The finger that pressed, while it is the only one on the screen. A finger that stands still raises nothing; a
/// second one silences its drags, but not the release of the one that pressed.
class TouchInput final : public DrawDrawUserInput {
public:
    using DrawDrawUserInput::DrawDrawUserInput;

private:
    void UpdatePointer() override;

    std::optional<int> _finger;
};

/// The pointer of the device: touches on a phone, else the mouse.
std::unique_ptr<DrawDrawUserInput> DeviceDrawUserInput(
    Ref<ICoroutine> coroutine, Ref<sandbox_screen::InterfaceWindowSwitcher> interfaceWindowSwitcher);

}  // namespace sandlark::event_modes::path_drawing
