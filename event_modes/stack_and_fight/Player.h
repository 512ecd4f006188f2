#pragma once

#include <optional>

#include "engine/base/Curve.h"
#include "event_modes/stack_and_fight/BaseAnimator.h"
#include "event_modes/stack_and_fight/Movement.h"
#include "event_modes/stack_and_fight/Stat.h"

namespace sandlark::event_modes::stack_and_fight {

class IInput;
class LevelEnd;

/// The power of an enemy, set in data.
struct EnemyData {
    void Describe(Fields& fields);

    Stat PowerLevel;
};

struct FightResult {
    bool IsPlayerWon = false;
    /// What the character gains by a win: the enemy's power.
    float PowerReward = 0;
};

/// The character's side of a fight: it wins against a power up to its own.
class PlayerFight final {
public:
    explicit PlayerFight(Stat& powerLevel) : _powerLevel(powerLevel) {}

    FightResult OnFight(const EnemyData& enemyData) const;

private:
    Stat& _powerLevel;
};

/// The player's character: it slides the way the player asks, takes in the power of the enemies that it beats, and
/// dies when it loses a fight.
class Player final : public Component, public IGameObject, public IStatHolder {
public:
    static constexpr int PushbackCells = 3;

    void Describe(Fields& fields) override;

    void Construct(Ref<GameGrid> grid, Ref<IInput> input, Ref<LevelEnd> levelEnd);

    /// Slides that way, unless it is moving or that way is closed.
    void Move(Direction direction);
    void Pushback(Direction direction);
    /// A win adds the enemy's power; a loss is its death, which fails the level.
    FightResult OnFight(const EnemyData& enemyData);
    /// `loose` tells the level that it is lost.
    void Die(bool loose);
    void Stop();
    /// After the level's revive: alive again, with its power, on the cell where the slide that killed it began.
    void Revive();

    Ref<IStat> PowerLevel() override { return {&_powerLevel, *this}; }
    bool IsDead() const { return _isDead; }
    SceneObject& Transform() override { return Object(); }

private:
    Stat _powerLevel;
    Curve _pushCurve;
    /// What turns to face its way.
    Ref<SceneObject> _viewParent;

    Ref<Panel> _levelView;
    Ref<IInput> _input;
    std::optional<BaseAnimator> _animator;
    std::optional<stack_and_fight::Movement> _movement;
    std::optional<PlayerFight> _playerFight;
    Ref<LevelEnd> _levelEnd;
    std::optional<ViewDirection> _viewDirection;
    bool _isDead = false;
};

}  // namespace sandlark::event_modes::stack_and_fight
