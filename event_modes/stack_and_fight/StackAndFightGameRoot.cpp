/*
 * Sets up the board of a level and then feeds it input on each update until an outcome is reached.
 * Construct gathers the scene's components, builds the grid from the cells among them, binds what
 * the components' own Construct methods ask for, and checks where the character starts. The order
 * matters, since the grid, the input and LevelEnd must exist before they are bound.
 */
#include "event_modes/stack_and_fight/StackAndFightGameRoot.h"

#include <fmt/format.h>

#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/stack_and_fight/Interactables.h"

namespace sandlark::event_modes::stack_and_fight {

void StackAndFightGameRoot::Describe(Fields& fields) {
    FIELDS(_gridSize);
}

void StackAndFightGameRoot::Construct(Ref<EventLevel> eventLevel, Ref<ILevelCompleteCondition> completeCondition,
                                      Ref<ILevelCompleteCondition> failCondition) {
    _gameContainer.emplace();
    _actionBuffer.emplace(this);
    _currentInput = std::make_unique<KeyboardInput>(*_actionBuffer);
    _completeCondition = completeCondition;
    _failCondition = failCondition;

    _gameContainer->BindGameObjects(SceneObjectContainer::FindObjectsOfType<Component>(true));
    _player = _gameContainer->GetGameObject<Player>();
    if (!_player) throw AssetError(fmt::format("{} has no Player", Require(eventLevel, "eventLevel")->Object().Name()));
    SceneObject& character = _player->Object();
    _levelEnd.emplace(completeCondition, failCondition);
    std::vector<Ref<ICell>> cells;
    for (const Ref<GameCell>& cell : _gameContainer->GetGameObjects<GameCell>()) cells.emplace_back(cell);
    // Both take the same size, or lookups would miss the map's keys; it must be above 0, as Wrap
    // divides by it.
    _grid.emplace(GameGrid::MapOf(cells, _gridSize), _gridSize);

    _gameContainer->Bind<Enemy>(character);
    _gameContainer->Bind<GameCell>(*_grid);
    // The input is cast across to Tracked at run time, so an input class that does not derive from
    // Tracked would arrive here as null.
    _gameContainer->Bind<Player>({*_grid, dynamic_cast<Tracked*>(_currentInput.get()), *_levelEnd});
    _gameContainer->Bind<EndWall>(*_levelEnd);
    _gameContainer->Bind<Boss>({*_levelEnd, character});
    _gameContainer->Resolve();

    // Get answers with the closed cell where there is none, so this one test catches both a
    // missing cell and a closed one.
    if (!_grid->Get(character.Position())->IsOpen()) {
        throw AssetError(fmt::format("{}: the Player stands on no cell, at ({}, {})", eventLevel->Object().Name(),
                                     character.Position().x, character.Position().y));
    }
    // Last, since OnUpdate uses the input and both conditions.
    SetEnabled(true);
}

void StackAndFightGameRoot::OnRevive() {
    _player->Revive();
}

std::unique_ptr<IInput> StackAndFightGameRoot::ConstructInput() {
    if (Device::IsMobile()) return std::make_unique<TouchInput>(*_actionBuffer);
    return std::make_unique<KeyboardInput>(*_actionBuffer);
}

void StackAndFightGameRoot::OnUpdate() {
    // A won level takes no more moves; a lost one has no character to move until its revive.
    if (_completeCondition->IsReached() || _failCondition->IsReached()) return;
    _currentInput->Update();
}

}  // namespace sandlark::event_modes::stack_and_fight
