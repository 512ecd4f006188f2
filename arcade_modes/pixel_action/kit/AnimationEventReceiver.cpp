/*
 * Runs a strike as a coroutine that raises `AttackEvent` at both ends. `_attacking` records that
 * true was raised, so `EndAttack` raises the matching false when it cuts a strike short, and
 * nothing when none is under way.
 */
#include "arcade_modes/pixel_action/kit/AnimationEventReceiver.h"

namespace sandlark::arcade_modes::pixel_action {

void AnimationEventReceiver::BeginAttack(float seconds) {
    EndAttack();
    _routine = StartCoroutine(Attack(seconds));
}

void AnimationEventReceiver::EndAttack() {
    _routine.Stop();
    _isAttack = false;
    if (std::exchange(_attacking, false)) AttackEvent.Raise(false);
}

Routine AnimationEventReceiver::Attack(float seconds) {
    _attacking = true;
    AttackEvent.Raise(true);
    co_await Seconds(HitDelay);
    _isAttack = true;
    // A strike of 0.4 seconds can hit for 0.25; one shorter than `HitDelay` waits zero seconds
    // here, not a negative time.
    co_await Seconds(std::max(0.0f, seconds - HitDelay));
    _isAttack = false;
    _attacking = false;
    AttackEvent.Raise(false);
}

}  // namespace sandlark::arcade_modes::pixel_action
