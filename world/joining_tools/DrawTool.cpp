/*
 * Follows a pointer stroke from press to release and reports it to the tool system. The
 * constructor subscribes the three handlers to the input, and Dispose() takes them off again. The
 * handlers share _firstBody: a press sets it, moves draw a line while it is set, and the release
 * clears it.
 */
#include "world/joining_tools/DrawTool.h"

#include "core/entities/DragableEntity.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "world/joining_tools/ToolSystem.h"

namespace sandlark::world {

using namespace core;

DrawTool::DrawTool(Ref<Camera> camera, Ref<IInput> input, Ref<IRayCaster> rayCaster, Ref<IToolSystem> toolsRoot)
    : _input(Require(input, "input")),
      _camera(Require(camera, "camera")),
      _rayCaster(Require(rayCaster, "rayCaster")),
      _toolsRoot(Require(toolsRoot, "toolsRoot")) {
    _input->Moving.Add(this, &DrawTool::OnMoving);
    _input->StartedClick.Add(this, &DrawTool::OnStartedClick);
    _input->EndedClick.Add(this, &DrawTool::OnEndedClick);
}

void DrawTool::Dispose() {
    if (!_input) return;
    for (Event<Vec2>* event : {&_input->Moving, &_input->StartedClick, &_input->EndedClick}) event->Remove(this);
}

void DrawTool::OnStartedClick(Vec2 screenPoint) {
    if (!_isActive) return;
    _firstBody = BodyAt(screenPoint);
    _startPosition = screenPoint;
    if (_firstBody) _toolsRoot->SetStartPosition(_firstBody);
}

void DrawTool::OnMoving() {
    if (_firstBody) {
        _toolsRoot->Draw(PointerInWorld());
    } else {
        // Reached by a move with no stroke under way as well, so no line is left standing between
        // strokes.
        _toolsRoot->DestroyLine();
    }
}

void DrawTool::OnEndedClick(Vec2 screenPoint) {
    // The start point is cast again, as the body may have moved off during the stroke. If no
    // draggable body is there now, the line is dropped.
    if (_firstBody && BodyAt(_startPosition)) {
        _toolsRoot->EndDraw(_firstBody, BodyAt(screenPoint), PointerInWorld());
    } else {
        _toolsRoot->DestroyLine();
    }
    _firstBody = nullptr;
}

Ref<RigidBody> DrawTool::BodyAt(Vec2 screenPoint) const {
    const Ref<DragableEntity> entity = _rayCaster->TryGetEntity<DragableEntity>(screenPoint);
    return entity ? entity->Object().GetComponent<RigidBody>() : nullptr;
}

Vec2 DrawTool::PointerInWorld() const {
    return _camera->ScreenToWorld(_input->MousePosition());
}

}  // namespace sandlark::world
