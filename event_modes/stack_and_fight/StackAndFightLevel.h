#pragma once

#include <vector>

#include "event_modes/level_flow/EventLevel.h"

namespace sandlark::event_modes::stack_and_fight {

class Enemy;
class Wall;

/// A level of stack-and-fight: a board of cells with the character and what it meets, which the game root wires.
class StackAndFightLevel final : public EventLevel {
public:
    void Dispose() override {}
};

/// Parts of levels by their numbers. Nothing reads it.
struct LevelData final : DataAsset {
    void Describe(Fields& fields) override;

    Ref<SceneObject> GetElementById(int id) const { return _elements.at(static_cast<size_t>(id)); }
    Ref<Wall> GetWallById(int id) const { return _walls.at(static_cast<size_t>(id)); }
    Ref<Enemy> GetEnemyById(int id) const { return _enemies.at(static_cast<size_t>(id)); }

private:
    std::vector<Ref<SceneObject>> _elements;
    std::vector<Ref<Wall>> _walls;
    std::vector<Ref<Enemy>> _enemies;
};

}  // namespace sandlark::event_modes::stack_and_fight
