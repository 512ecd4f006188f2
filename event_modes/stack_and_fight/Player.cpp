/*
 * Ties the character's input, movement, fights and animation together. A direction from the input
 * starts a slide, and contact with walls and enemies calls back into Pushback, OnFight or Die.
 * Death cuts off the input and revival restores it, with the power untouched in between.
 */
#include "event_modes/stack_and_fight/Player.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "event_modes/stack_and_fight/DirectionInput.h"
#include "event_modes/stack_and_fight/LevelEnd.h"

namespace sandlark::event_modes::stack_and_fight {

void EnemyData::Describe(Fields& fields) {
    FIELDS(PowerLevel);
}

FightResult PlayerFight::OnFight(const EnemyData& enemyData) const {
    const float enemyPower = enemyData.PowerLevel.Value();
    // A tie wins, as 5 against 5 leaves 0. The reward is filled in for a loss too; Player::OnFight
    // adds it only after a win.
    return {_powerLevel.Value() - enemyPower >= 0, enemyPower};
}

void Player::Describe(Fields& fields) {
    FIELDS(_powerLevel, _pushCurve, _viewParent);
}

void Player::Construct(Ref<GameGrid> grid, Ref<IInput> input, Ref<LevelEnd> levelEnd) {
    _animator.emplace(Object().GetComponentInChildren<Animator>());
    _levelView = Object().GetComponentInChildren<InGameStatPresenter>();
    _viewDirection.emplace(_viewParent);
    _levelEnd = Require(levelEnd, "levelEnd");
    _input = Require(input, "input");
    _movement.emplace(grid, this, _pushCurve);
    // Holds a reference to _powerLevel, so power gained in one fight counts in the next: 5 beats
    // 3, becomes 8 and then beats 8.
    _playerFight.emplace(_powerLevel);
    _input->OnDirectionPerformed().Add(this, &Player::Move);
}

void Player::Move(Direction direction) {
    if (_movement->IsMoving || !_movement->CanMove(direction)) return;
    _viewDirection->SetDirection(direction);
    _animator->SetAnimation(BaseAnimator::AttackRun);
    _movement->Move(direction).action = [this] { _animator->SetAnimation(BaseAnimator::Idle); };
}

void Player::Pushback(Direction direction) {
    _animator->SetAnimation(BaseAnimator::PushbackStart);
    _movement->Push(direction, PushbackCells).action = [this] { _animator->SetAnimation(BaseAnimator::Idle); };
}

FightResult Player::OnFight(const EnemyData& enemyData) {
    const FightResult result = _playerFight->OnFight(enemyData);
    if (result.IsPlayerWon) {
        _powerLevel.Add(result.PowerReward);
    } else {
        Die(true);
    }
    return result;
}

void Player::Die(bool loose) {
    if (_levelView) _levelView->Hide();
    // Before the Die animation, because Stop runs the last move's end action, which sets Idle.
    _movement->Stop(true);
    _animator->SetAnimation(BaseAnimator::Die);
    _animator->Enabled = false;
    _input->OnDirectionPerformed().Remove(this);
    _isDead = true;
    // Last, so that whoever hears of the fail finds the character already dead.
    if (loose) _levelEnd->OnFail();
}

void Player::Stop() {
    _movement->Stop(true);
}

void Player::Revive() {
    // Also keeps a living character from subscribing to the input twice.
    if (!_isDead) return;
    _isDead = false;
    _movement->PlaceOn(_movement->SlideStart());
    if (_levelView) _levelView->Show();
    _animator->Enabled = true;
    _animator->SetAnimation(BaseAnimator::Idle);
    _input->OnDirectionPerformed().Add(this, &Player::Move);
}

}  // namespace sandlark::event_modes::stack_and_fight
