#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Event.h"

namespace sandlark::core {

/// The pointer, be it a mouse or a finger. Positions are screen pixels.
class IInput {
public:
    virtual ~IInput() = default;

    /// As of the last press or move.
    virtual Vec2 MousePosition() const = 0;
    /// As of this frame, pressed or not.
    virtual Vec2 ConstantMousePosition() const = 0;
    /// Whether `MousePosition` is clear of the interface.
    virtual bool IsNotOnUI() const = 0;
    /// Whether the current or last press stayed where it began, and was not cut short.
    virtual bool IsTapped() const = 0;

    /// With the position. Each is followed by one `EndedClick`, also when the press is cut short.
    Event<Vec2> StartedClick;
    /// With the way since the last frame, in screen sizes times the sensitivity.
    Event<Vec2> Moving;
    /// With the position.
    Event<Vec2> EndedClick;
    Event<> ResetZooming;
};

/// The pointer as its owner sees it.
class IScrollInput : public IInput {
public:
    /// Polls the device and raises the events; once a frame.
    virtual void Update() = 0;

    /// With a step that is negative to zoom in.
    Event<float> Zooming;
};

}  // namespace sandlark::core
