#pragma once

#include <memory>
#include <optional>

#include "event_modes/level_flow/GameRoot.h"
#include "event_modes/stack_and_fight/DirectionInput.h"
#include "event_modes/stack_and_fight/GameContainer.h"
#include "event_modes/stack_and_fight/LevelEnd.h"

namespace sandlark::event_modes::stack_and_fight {

class Player;

/// Builds a stack-and-fight level: its grid, its input and the collaborators of all that is on it, and then reads
/// the input once a frame until the level has ended.
class StackAndFightGameRoot final : public GameRoot, public IGameObject {
public:
    void Describe(Fields& fields) override;

    /// Runs inside the frame's building of the level. A level on which the character stands on no cell fails to load.
    void Construct(Ref<EventLevel> eventLevel, Ref<ILevelCompleteCondition> completeCondition,
                   Ref<ILevelCompleteCondition> failCondition) override;
    /// Only a lost fight fails the level, and a dead character meets nothing more, so no win can have come since the
    /// fail: the one that a boss marks when it wins is no win.
    void OnRevive() override;
    /// Swipes alone on a phone, else keys and swipes. Unused: the keys and swipes serve every platform.
    std::unique_ptr<IInput> ConstructInput();

    SceneObject& Transform() override { return Object(); }

private:
    void OnUpdate() override;

    /// The world size of a cell.
    float _gridSize = 1;

    std::optional<ActionBuffer> _actionBuffer;
    std::unique_ptr<IInput> _currentInput;
    std::optional<GameContainer> _gameContainer;
    std::optional<GameGrid> _grid;
    std::optional<stack_and_fight::LevelEnd> _levelEnd;
    Ref<ILevelCompleteCondition> _completeCondition;
    Ref<ILevelCompleteCondition> _failCondition;
    Ref<Player> _player;
};

}  // namespace sandlark::event_modes::stack_and_fight
