/*
 * Gives dragging and drawing opposite states in one call. The constructor sets neither, so both
 * keep their own state until the first call.
 */
#include "world/joining_tools/ObjectInteractionHandler.h"

#include "world/joining_tools/DrawTool.h"
#include "world/placement/DragAndDropEntity.h"

namespace sandlark::world {

ObjectInteractionHandler::ObjectInteractionHandler(Ref<IDragAndDropEntity> dragAndDropEntity, Ref<IDrawTool> drawTool)
    : _dragAndDrop(Require(dragAndDropEntity, "dragAndDropEntity")), _drawTool(Require(drawTool, "drawTool")) {}

void ObjectInteractionHandler::SwitchHandler(bool value) {
    _dragAndDrop->Activate(value);
    _drawTool->Activate(!value);
}

}  // namespace sandlark::world
