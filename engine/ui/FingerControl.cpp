#include "engine/ui/FingerControl.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace sandlark {
namespace {

/// Stands for the mouse where a touch's id would be.
constexpr int Mouse = std::numeric_limits<int>::min();

bool IsOn(const SceneObject& control, Vec2 point) {
    const Ref<SceneObject> top = Ui::Top(point);
    return top && top->IsWithin(control);
}

}  // namespace

void FingerControl::OnLoaded() {
    SystemOf<UiSystem>().Add(*this);
}

std::optional<Vec2> FingerControl::FollowFinger() {
    if (!IsUsable()) {
        if (_finger) LetGo();
        return std::nullopt;
    }
    const std::vector<Touch>& touches = Input::Touches();
    if (_finger == Mouse) {
        if (Input::MouseHeld()) return Input::MousePosition();
        LetGo();
        return std::nullopt;
    }
    if (_finger) {
        const auto touch = std::ranges::find(touches, *_finger, &Touch::id);
        if (touch != touches.end() && !touch->IsOver()) return touch->position;
        LetGo();
        return std::nullopt;
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && IsOn(Object(), touch.position)) {
            _finger = touch.id;
            return touch.position;
        }
    }
    // A finger also counts as the mouse, so the mouse alone is only a mouse while no finger is down.
    if (touches.empty() && Input::MouseDown() && IsOn(Object(), Input::MousePosition())) {
        _finger = Mouse;
        return Input::MousePosition();
    }
    return std::nullopt;
}

}  // namespace sandlark
