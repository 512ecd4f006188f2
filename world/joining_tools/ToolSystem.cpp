/*
 * Turns a drag of the pointer into a preview line and then into a tool that joins two bodies.
 * SetStartPosition keeps the start point and makes the line, Draw moves its far end, and EndDraw
 * passes the bodies to Build, which fastens the tool from the kept start. One coroutine watches
 * the line's body and another the built tools; each ends when it has nothing left to watch.
 */
#include "world/joining_tools/ToolSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "world/joining_tools/Line.h"
#include "world/placement/Enclosure.h"
#include "world/placement/ItemsContainer.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::world {

using namespace core;

ToolSystem::ToolSystem(Ref<ICoroutine> coroutine, Ref<IToolFactory> toolFactory, Ref<ISupportFactory> supportFactory,
                       Ref<IItemsContainer> itemsContainer)
    : _coroutine(Require(coroutine, "coroutine")),
      _toolFactory(Require(toolFactory, "toolFactory")),
      _supportFactory(Require(supportFactory, "supportFactory")),
      _itemsContainer(Require(itemsContainer, "itemsContainer")) {}

void ToolSystem::SetStartPosition(Ref<RigidBody> body) {
    DestroyLine();
    // Set even if no line can be made, since Build fastens the tool from this point.
    _startPosition = Camera::Main()->ScreenToWorld(Input::MousePosition());
    _line = _supportFactory->CreateSupportTool(SupportType::Line).As<Line>();
    if (!_line) return;
    _line->Activate(true);
    _line->SetStartPosition(_startPosition);
    _line->SetPosition(_startPosition);
    _lineBody = body;
    if (!_watching.IsRunning()) _watching = _coroutine->StartCoroutine(WatchLine());
}

void ToolSystem::Draw(Vec2 position) {
    if (_line) _line->SetPosition(position);
}

void ToolSystem::EndDraw(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody, Vec2 endPosition) {
    // With no preview there is no length to test, so the tool may be built; a line of 0.1 is too
    // short.
    const bool isLongEnough = !_line || _line->GetDistance() >= MinLineDistance;
    if (isLongEnough && firstBody != secondBody) Build(firstBody, secondBody, endPosition);
    DestroyLine();
}

void ToolSystem::DestroyLine() {
    if (!_line) return;
    _line->Activate(false);
    Destroy(std::exchange(_line, nullptr)->Object());
}

void ToolSystem::Build(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody, Vec2 endPosition) {
    const Ref<Entity> toolEntity = _toolFactory->CreateTool(_activeToolType, endPosition);
    if (!toolEntity) return;
    // The enclosure is found through the tool's parent, so the tool has to exist before its end
    // can be corrected.
    const Vec2 end = Enclosure::NearestInside(toolEntity->Object(), endPosition);
    _tools.emplace_back(ToolStruct{firstBody, secondBody, toolEntity}).Fasten(_startPosition, end);
    if (!_tracking.IsRunning()) _tracking = _coroutine->StartCoroutine(Track());
}

Routine ToolSystem::WatchLine() {
    while (_line && _lineBody) co_await NextFrame();
    DestroyLine();
}

Routine ToolSystem::Track() {
    while (!_tools.empty()) {
        // Takes down at most one lost tool a frame, as the erase invalidates the iterator; two
        // lost at once take two frames.
        if (const auto lost = std::ranges::find_if(_tools, &Tool::IsLost); lost != _tools.end()) {
            _itemsContainer->RemoveTarget(lost->ToolEntity());
            lost->Destroy();
            _tools.erase(lost);
        }
        co_await NextFrame();
    }
}

}  // namespace sandlark::world
