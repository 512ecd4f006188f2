#pragma once

#include <vector>

#include "core/entities/ContentTypes.h"
#include "engine/scene/Routine.h"
#include "world/joining_tools/Tool.h"

namespace sandlark::world {

class IItemsContainer;
class ISupportFactory;
class IToolFactory;
class Line;

/// Shows the line that the player draws, and makes the chosen tool of it. Points are in the world.
class IToolSystem {
public:
    virtual ~IToolSystem() = default;

    /// Starts the line at the pointer.
    virtual void SetStartPosition(Ref<RigidBody> body) = 0;
    virtual void Draw(Vec2 position) = 0;
    /// Without a second body the tool is anchored at its end.
    virtual void EndDraw(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody, Vec2 endPosition) = 0;
    virtual void DestroyLine() = 0;
    virtual void SetTool(core::ToolsType toolsType) = 0;
    virtual void DisableTool() = 0;
};

/// Builds joining tools, and takes one down when a body at its end breaks or vanishes.
class ToolSystem final : public Tracked, public IToolSystem {
public:
    /// A shorter line makes no tool.
    static constexpr float MinLineDistance = 0.15f;

    ToolSystem(Ref<ICoroutine> coroutine, Ref<IToolFactory> toolFactory, Ref<ISupportFactory> supportFactory,
               Ref<IItemsContainer> itemsContainer);

    void SetStartPosition(Ref<RigidBody> body) override;
    void Draw(Vec2 position) override;
    void EndDraw(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody, Vec2 endPosition) override;
    void DestroyLine() override;
    void SetTool(core::ToolsType toolsType) override { _activeToolType = toolsType; }
    void DisableTool() override { _activeToolType = core::ToolsType::Default; }

private:
    void Build(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody, Vec2 endPosition);
    Routine Track();
    /// Takes the preview line down as soon as the body that it was drawn from vanishes.
    Routine WatchLine();

    Ref<ICoroutine> _coroutine;
    Ref<IToolFactory> _toolFactory;
    Ref<ISupportFactory> _supportFactory;
    Ref<IItemsContainer> _itemsContainer;
    std::vector<Tool> _tools;
    Ref<Line> _line;
    Ref<RigidBody> _lineBody;
    Coroutine _tracking;
    Coroutine _watching;
    Vec2 _startPosition;
    core::ToolsType _activeToolType = core::ToolsType::Default;
};

}  // namespace sandlark::world
