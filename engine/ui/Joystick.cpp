/*
 * Turns the followed finger's screen point into a clamped pull from the middle of the area, which
 * moves the knob and sets the direction until LetGo() clears both.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace sandlark {
namespace {

/// The share of the reach that a resting thumb may wander over without steering.
constexpr float DeadZone = 0.1f;

}  // namespace

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_knob);
}

void Joystick::Follow() {
    if (const std::optional<Vec2> point = FollowFinger()) PointAt(*point);
}

void Joystick::PointAt(Vec2 point) {
    const Rect area = UiRect::AreaOf(Object());
    const float reach = std::min(area.Size().x, area.Size().y) / 2;
    // A flat area would make the share a division by zero.
    if (reach <= 0) return;
    const Vec2 pull = (Ui::ScreenPose(Object()).ToLocal(point) - area.Center()).ClampedLength(reach);
    if (_knob) _knob->SetOffset(pull);
    const float share = pull.Length() / reach;
    // Rescaled so that steering starts from zero at the dead zone's edge: a share of 0.55 gives
    // (0.55 - 0.1) / 0.9 = 0.5.
    _direction = share <= DeadZone ? Vec2{} : pull.Normalized() * InverseLerp(DeadZone, 1, share);
}

void Joystick::LetGo() {
    FingerControl::LetGo();
    _direction = {};
    if (_knob) _knob->SetOffset({});
}

}  // namespace sandlark
