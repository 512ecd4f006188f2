#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

class AnimationEventReceiver;

/// A melee weapon model in a character's hand: during a strike it hurts the first character that its blade meets,
/// once, and never its own wielder. A non-player weapon spares its own side.
class MeleWeapon final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void OnAttackEvent(bool started);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

    bool _isPlayer = false;
    bool _isEnemyWeapon = false;
    Ref<AnimationEventReceiver> _animationEventReceiver;
    int _damage = 4;

    bool _isContact = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
