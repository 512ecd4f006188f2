/*
 * Carries one body at a time from press to release, driven by three input events. A press that
 * hits a body stores it in _current, movement passes it the pointer's place in the world, and the
 * release empties _current again.
 */
#include "world/placement/DragAndDropEntity.h"

#include "core/entities/DragableEntity.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "engine/render/Camera.h"

namespace sandlark::world {

using namespace core;

DragAndDropEntity::DragAndDropEntity(Ref<Camera> camera, Ref<IInput> input, Ref<IRayCaster> rayCaster)
    : _camera(Require(camera, "camera")), _input(Require(input, "input")), _rayCaster(Require(rayCaster, "rayCaster")) {
    _input->Moving.Add(this, &DragAndDropEntity::OnMoving);
    _input->StartedClick.Add(this, &DragAndDropEntity::OnStartedClick);
    _input->EndedClick.Add(this, &DragAndDropEntity::OnEndedClick);
}

void DragAndDropEntity::Dispose() {
    // The constructor demands an input, so an empty one here has gone since, and its events with
    // it.
    if (!_input) return;
    for (Event<Vec2>* event : {&_input->Moving, &_input->StartedClick, &_input->EndedClick}) event->Remove(this);
}

void DragAndDropEntity::OnStartedClick(Vec2 screenPoint) {
    if (!_isActive || !_rayCaster->IsNotUIObject(screenPoint)) return;
    const Ref<DragableEntity> picked = _rayCaster->TryGetEntity<DragableEntity>(screenPoint);
    if (!picked) return;
    _current = picked;
    _current->DragStarted();
}

void DragAndDropEntity::OnMoving() {
    if (_current) _current->OnDrag(_camera->ScreenToWorld(_input->MousePosition()));
}

void DragAndDropEntity::OnEndedClick() {
    // _current is emptied before the call, so the drag is already over while OnDrop runs.
    if (_current) std::exchange(_current, nullptr)->OnDrop();
}

}  // namespace sandlark::world
