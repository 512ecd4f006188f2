#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark::arcade_modes::pixel_action {

/// Tells a character's weapons when a strike is under way: `AttackEvent` with true as it begins and false as it ends,
/// and `IsAttack` from a little after its start, once the blade has come round, to its end.
class AnimationEventReceiver final : public Component {
public:
    static constexpr float HitDelay = 0.15f;

    bool IsAttack() const { return _isAttack; }
    /// A strike of `seconds` begins; one under way is cut short first.
    void BeginAttack(float seconds);
    void EndAttack();

    Event<bool> AttackEvent;

private:
    Routine Attack(float seconds);

    bool _isAttack = false;
    bool _attacking = false;
    Coroutine _routine;
};

}  // namespace sandlark::arcade_modes::pixel_action
