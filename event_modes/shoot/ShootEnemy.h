#pragma once

#include <optional>

#include "core/entities/CommonRagdollPart.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "event_modes/shoot/ShootHealth.h"

namespace sandlark {
class Collider;
class Joint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class DestructionPrefab;
}

namespace sandlark::event_modes::shoot {

/// A limb that bullets bounce off; it takes hits like any other.
class ToiletRagdollPart final : public core::CommonRagdollPart {};

struct ShootEnemyConfiguration final : DataAsset {
    void Describe(Fields& fields) override;

    int Health = 1;
};

/// What hits do to an enemy: the first takes health and lets the ragdoll go limp; every one leaves a wound.
class ShootDestructionSystem final : public Tracked, public core::IDestructable {
public:
    void Describe(Fields& fields);

    void Construct(Ref<IShootHealth> shootHealth, Ref<core::ISoundMaster> soundMaster);
    void OnCollided(const Collision& collision) override;
    /// `force` is the way from the blast; `obstacle` is what blew up.
    void OnExplosion(Vec2 force, int damage, Vec2 contactPoint2D, SceneObject& obstacle);

private:
    void TryTakeDamage(int damage);
    void EnablePhysic(Vec2 velocity);
    void TryCreateDamageItem(const SceneObject& other, Vec2 point);
    void DisableJoints();

    float _powerDamageGroung = 1;
    Ref<world::DestructionPrefab> _pointerExplosion;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Joint>> _joints;
    LayerMask _ignoreLayerMask;

    Ref<IShootHealth> _shootHealth;
    Ref<core::ISoundMaster> _soundMaster;
    bool _isActive = true;
};

class IShootEnemy {
public:
    virtual ~IShootEnemy() = default;

    virtual Ref<IShootHealth> ShootHealth() = 0;
    virtual ShootDestructionSystem& DestructionSystem() = 0;
    virtual void Construct(const ShootEnemyConfiguration& enemyConfiguration, Ref<core::ISoundMaster> soundMaster,
                           Action onDeathCallback) = 0;
};

/// An enemy ragdoll, standing still until it is hit.
class ShootEnemyRagdollPresenter final : public Component, public IShootEnemy {
public:
    void Describe(Fields& fields) override;

    Ref<IShootHealth> ShootHealth() override;
    ShootDestructionSystem& DestructionSystem() override { return _destructionSystem; }
    void Construct(const ShootEnemyConfiguration& enemyConfiguration, Ref<core::ISoundMaster> soundMaster,
                   Action onDeathCallback) override;

private:
    void OnDeathCallback();

    std::vector<Ref<core::CommonRagdollPart>> _parts;
    ShootDestructionSystem _destructionSystem;

    std::optional<shoot::ShootHealth> _shootHealth;
    Action _onDeathCallback;
    Ref<Collider> _collider2D;
};

}  // namespace sandlark::event_modes::shoot
