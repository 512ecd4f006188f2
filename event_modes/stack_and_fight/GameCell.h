#pragma once

#include "engine/scene/Component.h"
#include "event_modes/stack_and_fight/Grid.h"

namespace sandlark::event_modes::stack_and_fight {

/// A thing of the level with a place in the world, on which routines run.
class IGameObject : public virtual ICoroutine {
public:
    virtual SceneObject& Transform() = 0;
};

/// A walkable cell of a level, where it stands.
class GameCell final : public Component, public ICell, public IGameObject {
public:
    /// Opens it.
    void Construct(Ref<GameGrid> grid);

    bool IsOpen() const override { return _isOpen; }
    void SetOpen(bool open) { _isOpen = open; }
    GridPoint GridPosition() const override;
    Vec2 Position() const override;
    SceneObject& Transform() override { return Object(); }

private:
    Ref<GameGrid> _grid;
    bool _isOpen = false;
};

}  // namespace sandlark::event_modes::stack_and_fight
