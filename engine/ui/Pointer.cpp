/*
 * Update() settles hovering first, then takes one of press, drag or release, then the wheel. A
 * press picks a control and a scroll area, which then compete: once the travel counts as a scroll,
 * the area takes over and the control is let go without a click. The last point is stored at the
 * end, so that drags measure from the frame before.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Ui.h"

namespace sandlark {
namespace {

// Walks up from the object itself; a component that is not live is passed over in favour of one
// further up.
template <class T>
Ref<T> NearestLive(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<T> component = object->GetComponent<T>();
        if (component && component->IsLive()) return component;
    }
    return {};
}

Ref<ScrollArea> UsableAreaAt(Ref<SceneObject> target) {
    const Ref<ScrollArea> area = NearestLive<ScrollArea>(target);
    return area && Ui::IsInteractable(area->Object()) ? area : nullptr;
}

void Notify(const SceneObject& object, void (IPointerHover::*notice)()) {
    // The size is read again each round, since a listener may change the components.
    for (size_t index = 0; index < object.Components().size(); ++index) {
        if (auto* listener = dynamic_cast<IPointerHover*>(object.Components()[index].get())) {
            Guarded("a hover listener", [&] { (listener->*notice)(); });
        }
    }
}

}  // namespace

void Pointer::Update(Ref<SceneObject> target) {
    Hover(target);
    if (Input::MouseDown()) {
        Press(target);
    } else if (Input::MouseHeld()) {
        Drag(target);
    } else if (Input::MouseUp()) {
        Release(target);
    }
    if (Input::Wheel() != 0) {
        if (const Ref<ScrollArea> area = UsableAreaAt(target)) area->Turn(Input::Wheel());
    }
    _lastPoint = Input::MousePosition();
}

void Pointer::Hover(Ref<SceneObject> target) {
    // Objects that have become null are dropped without a notice.
    std::erase_if(_hovered, [&](const Ref<SceneObject>& object) {
        if (object && target && target->IsWithin(*object)) return false;
        if (object) Notify(*object, &IPointerHover::OnPointerExit);
        return true;
    });
    for (Ref<SceneObject> object = target; object; object = object->Parent()) {
        if (std::ranges::find(_hovered, object) != _hovered.end()) continue;
        _hovered.push_back(object);
        Notify(*object, &IPointerHover::OnPointerEnter);
    }
}

void Pointer::Press(Ref<SceneObject> target) {
    _pressPoint = Input::MousePosition();
    _scrolling = false;
    _control = NearestLive<Control>(target);
    // An unusable control is not skipped for one further up: the press then has no control.
    if (_control && !_control->IsUsable()) _control = nullptr;
    _area = _control && _control->KeepsDrag() ? nullptr : UsableAreaAt(target);
    if (_area) _area->Stop();
    if (_control) _control->OnPress(_pressPoint);
}

void Pointer::Drag(Ref<SceneObject> target) {
    const Vec2 point = Input::MousePosition();
    if (_control && !_control->IsUsable()) LetGoOfControl(false);
    if (_control && point != _lastPoint) _control->OnDrag(point);

    if (_area && !_area->IsLive()) _area = nullptr;
    if (!_area) return;
    if (!_scrolling && target && target->IsWithin(_area->Object()) && _area->IsScroll(point - _pressPoint)) {
        _scrolling = true;
        LetGoOfControl(false);
    }
    // Moves by this frame's travel only, so the content does not jump by the distance spent on the
    // threshold.
    if (_scrolling) _area->Drag(point - _lastPoint);
}

void Pointer::Release(Ref<SceneObject> target) {
    if (const Ref<ScrollArea> area = std::exchange(_area, nullptr)) area->Release();
    // A click needs the release to be over the control that was pressed.
    LetGoOfControl(!Input::PressCancelled() && NearestLive<Control>(target) == _control);
}

void Pointer::LetGoOfControl(bool clicked) {
    if (const Ref<Control> control = std::exchange(_control, nullptr)) control->OnRelease(clicked);
}

}  // namespace sandlark
