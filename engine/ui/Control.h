#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

/// For a component that wants to know when the topmost thing under the pointer is its object or lies below it.
/// A finger enters just before its press and leaves after its release.
class IPointerHover {
public:
    virtual ~IPointerHover() = default;
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
};

/// Something to press. Its object is a ray target, and it takes the presses on whatever lies below that too.
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Live, and interactable along with all its groups.
    bool IsUsable() const;

private:
    friend class Pointer;

    /// Whether a drag that starts on it is its own rather than a scroll area's.
    virtual bool KeepsDrag() const { return false; }
    /// Points are on the screen.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease(bool /*clicked*/) {}

    bool _interactable = true;
};

}  // namespace sandlark
