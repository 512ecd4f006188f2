#include "engine/ui/Joystick.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace sandlark {
namespace {

/// Stands for the mouse where a touch's id would be.
constexpr int Mouse = std::numeric_limits<int>::min();
/// The share of the reach that a resting thumb may wander over without steering.
constexpr float DeadZone = 0.1f;

}  // namespace

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_knob);
}

void Joystick::OnLoaded() {
    SystemOf<UiSystem>().Add(*this);
}

void Joystick::Follow() {
    if (!IsUsable()) return LetGo();
    const std::vector<Touch>& touches = Input::Touches();
    if (_finger == Mouse) return Input::MouseHeld() ? PointAt(Input::MousePosition()) : LetGo();
    if (_finger) {
        const auto touch = std::ranges::find(touches, *_finger, &Touch::id);
        return touch == touches.end() || touch->IsOver() ? LetGo() : PointAt(touch->position);
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && IsOnArea(touch.position)) {
            _finger = touch.id;
            return PointAt(touch.position);
        }
    }
    // A finger also counts as the mouse, so the mouse alone is only a mouse while no finger is down.
    if (touches.empty() && Input::MouseDown() && IsOnArea(Input::MousePosition())) {
        _finger = Mouse;
        PointAt(Input::MousePosition());
    }
}

bool Joystick::IsOnArea(Vec2 point) const {
    const Ref<SceneObject> top = Ui::Top(point);
    return top && top->IsWithin(Object());
}

void Joystick::PointAt(Vec2 point) {
    const Rect area = UiRect::AreaOf(Object());
    const float reach = std::min(area.Size().x, area.Size().y) / 2;
    if (reach <= 0) return;
    const Vec2 pull = (Ui::ScreenPose(Object()).ToLocal(point) - area.Center()).ClampedLength(reach);
    if (_knob) _knob->SetOffset(pull);
    const float share = pull.Length() / reach;
    _direction = share <= DeadZone ? Vec2{} : pull.Normalized() * InverseLerp(DeadZone, 1, share);
}

void Joystick::LetGo() {
    if (!std::exchange(_finger, std::nullopt)) return;
    _direction = {};
    if (_knob) _knob->SetOffset({});
}

}  // namespace sandlark
