#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace sandlark {

class UiRect;

/// A stick to push with a thumb. A finger that comes down on its area takes it, and it follows that finger alone,
/// however many others come and go, until the finger lifts; on a desktop the mouse does the same. Its knob follows
/// the finger as far as the rim of the area, at which the direction reaches its full length.
class Joystick final : public Control {
public:
    void Describe(Fields& fields) override;

    /// Of length at most 1, with up positive; zero near the middle and while nothing holds it.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsHeld() const { return _finger.has_value(); }

private:
    friend class UiSystem;

    void OnLoaded() override;
    void OnDisable() override { LetGo(); }
    bool KeepsDrag() const override { return true; }

    /// Takes a press that begins on it, follows the finger that holds it and lets go when that one is gone.
    void Follow();
    bool IsOnArea(Vec2 point) const;
    void PointAt(Vec2 point);
    void LetGo();

    Ref<UiRect> _knob;
    /// The touch that holds it, or the mouse.
    std::optional<int> _finger;
    Vec2 _direction;
};

}  // namespace sandlark
