#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::arcade_modes::pixel_action {

/// What the kit's projectiles hurt.
class IPixelDamageable {
public:
    virtual ~IPixelDamageable() = default;
    virtual void TakeDamage(int damage) = 0;
};

/// A pixel character's life switch. Switched off, as it is while dead, it holds its body still where it lies, so
/// that a corpse whose colliders are off does not fall through the ground.
class PixelCharacter final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsDead = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> _body;
    bool _holding = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
