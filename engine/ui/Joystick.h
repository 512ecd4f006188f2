#pragma once

#include "engine/ui/FingerControl.h"

namespace sandlark {

class UiRect;

/// A stick to push with a thumb, which follows its own finger. Its knob follows the finger as far as the rim of its
/// area, at which the direction reaches its full length.
class Joystick final : public FingerControl {
public:
    void Describe(Fields& fields) override;

    /// Of length at most 1, with up positive; zero near the middle and while nothing holds it.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

private:
    void Follow() override;
    void PointAt(Vec2 point);
    void LetGo() override;

    Ref<UiRect> _knob;
    Vec2 _direction;
};

}  // namespace sandlark
