#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace sandlark {

/// A control that follows its own finger: one that comes down on it while it is the topmost thing there takes it,
/// and keeps it, however many others come and go, until it lifts. On a desktop the mouse does the same while no
/// finger is down. So two of them, or one and an ordinary button, can be held at once.
class FingerControl : public Control {
public:
    bool IsHeld() const { return _finger.has_value(); }

protected:
    void OnDisable() override { LetGo(); }

    /// Where the finger that holds it is in this frame, taking one that comes down on it; none while it is not held.
    std::optional<Vec2> FollowFinger();
    /// Forgets the finger; also what it does when it is let go of by itself.
    virtual void LetGo() { _finger.reset(); }

private:
    friend class UiSystem;

    void OnLoaded() override;
    bool KeepsDrag() const override { return true; }
    /// Once a frame, after the pointer and before the game's updates.
    virtual void Follow() = 0;

    /// The touch's id, or one that stands for the mouse.
    std::optional<int> _finger;
};

}  // namespace sandlark
