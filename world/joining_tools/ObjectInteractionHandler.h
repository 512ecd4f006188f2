#pragma once

#include "engine/scene/Ref.h"

namespace sandlark::world {

class IDragAndDropEntity;
class IDrawTool;

class IObjectInteractionHandler {
public:
    virtual ~IObjectInteractionHandler() = default;

    /// True makes presses drag bodies; false makes them draw joining tools.
    virtual void SwitchHandler(bool value) = 0;
};

/// Decides what a press on a body does.
class ObjectInteractionHandler final : public Tracked, public IObjectInteractionHandler {
public:
    ObjectInteractionHandler(Ref<IDragAndDropEntity> dragAndDropEntity, Ref<IDrawTool> drawTool);

    void SwitchHandler(bool value) override;

private:
    Ref<IDragAndDropEntity> _dragAndDrop;
    Ref<IDrawTool> _drawTool;
};

}  // namespace sandlark::world
