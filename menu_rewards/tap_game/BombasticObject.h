#pragma once

#include <vector>

#include "core/sound/SoundType.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/scene/Component.h"
#include "world/explosives/ExplosionEffect.h"

namespace sandlark {
class Collider;
class Joint;
class ParticleEffect;
class RigidBody;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::menu_rewards {

NAMED_ENUM(BombasticType, RagdollPart, Bomb);

/// What a tap can hit. It sits beside a collider.
class BombasticObject : public Component {
public:
    void Describe(Fields& fields) override;

    BombasticType Type() const { return _bombasticType; }
    /// Whether there is nothing left of it to hit.
    virtual bool IsGone() const { return false; }
    virtual void Die(Vec2 point, float pushPower) = 0;
    /// Heard when it blows up; may be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

protected:
    void PlaySound(core::SoundType type) const;

private:
    BombasticType _bombasticType = BombasticType::RagdollPart;
    Ref<core::ISoundMaster> _soundMaster;
};

/// The bodies and joints of a tossed thing, and whether it has been hit.
class BombasticDestructionSystem : public Tracked {
public:
    void Describe(Fields& fields);
    bool Dead() const { return _dead; }

protected:
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Joint>> _joints;
    bool _dead = false;
};

class BombasticRagdollDestructionSystem final : public BombasticDestructionSystem {
public:
    /// Undoes the joints and throws every body away from the point.
    void Explode(Vec2 point, float pushPower);
};

class BombasticBombDestructionSystem final : public BombasticDestructionSystem {
public:
    void Explode() { _dead = true; }
};

/// A limb; a hit on it blows the whole ragdoll apart.
class BombasticRagdollPart final : public BombasticObject {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<BombasticRagdollDestructionSystem> bombasticDestructionSystem);

    bool IsDead() const { return _bombasticDestructionSystem->Dead(); }
    void Die(Vec2 point, float pushPower) override;

    /// Whether it may fall out of play without counting as a miss.
    bool DontCount = false;

private:
    Ref<ParticleEffect> _explosion;
    Ref<BombasticRagdollDestructionSystem> _bombasticDestructionSystem;
};

/// Blows up once, and harms nothing around it.
class BombasticBomb final : public BombasticObject {
public:
    void Describe(Fields& fields) override;

    bool IsGone() const override { return _exploded; }
    void Die(Vec2 point, float pushPower) override;

private:
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Ref<SpriteRenderer> _model;
    world::ExplosionEffect _explosionEffect;
    bool _exploded = false;
};

}  // namespace sandlark::menu_rewards
