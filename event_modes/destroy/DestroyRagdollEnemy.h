#pragma once

#include <functional>
#include <optional>

#include "event_modes/destroy/DestroyRagdollEnemyAnimation.h"
#include "event_modes/destroy/DestroyRagdollHealth.h"
#include "world/explosives/Explosion.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class AutoFireHandWeapon;
class IItemsContainer;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {
class IItemsMenu;
struct ActionsMenuData;
}  // namespace sandlark::sandbox_screen

namespace sandlark::event_modes::destroy {

class DestroyRagdollItemsDestructor;

/// A limb of an enemy figure. To the sandbox's weapons, bullets and blasts it is a ragdoll's limb that they must
/// not wound themselves; what it meets goes to its enemy's damage rule instead.
class DestroyCollisionPart final : public Component,
                                   public IPhysicsListener,
                                   public world::IRagdollCollisionDetector,
                                   public world::IExplosionTarget {
public:
    using CollisionCallback = std::function<void(const Collision&, Ref<RigidBody>)>;
    using DamageCallback = std::function<void(float)>;

    /// What a blast does to each limb in its reach, and a running saw in each step of contact.
    static constexpr float BlastDamage = 20;
    static constexpr float SawDamage = 0.3f;

    void Describe(Fields& fields) override;

    void Construct(Ref<DestroyRagdollHealth> health, std::vector<Ref<SceneObject>> collisionsToIgnore,
                   CollisionCallback onCollisionCallback, DamageCallback directDamageCallback);

    bool NotDamaged() const override { return true; }
    Ref<RigidBody> Rigidbody() const override { return _rigidbody; }
    Ref<world::IDestruction> Destruction() const override;
    void TakeDamage(float force) override;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    bool IsIgnored(const Collision& collision) const;

    Ref<ParticleEffect> _bloodParticle;

    Ref<RigidBody> _rigidbody;
    std::vector<Ref<SceneObject>> _collisionsToIgnore;
    CollisionCallback _onCollisionCallback;
    DamageCallback _directDamageCallback;
    /// Handed out by `Destruction`, which does not change it.
    mutable std::optional<DestructionPlaceholder> _destruction;
};

/// How an enemy dies: it loses its head and slides away to where it hides.
class DeathAnimation {
public:
    /// Seconds of the slide.
    static constexpr float SlideTime = 3;

    DeathAnimation(Ref<DestroyRagdollEnemyAnimation> animation, Ref<SceneObject> head,
                   Ref<ParticleEffect> bloodParticle);

    void Play();

private:
    Ref<DestroyRagdollEnemyAnimation> _animation;
    Ref<SceneObject> _headTransform;
    Ref<ParticleEffect> _deathParticle;
};

/// An enemy figure of the destroy mode: its health, its limbs and its motions, the gun that it may hold, and the
/// sweep that clears the player's things after each hit.
class DestroyRagdollEnemy final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Action onDeathCallback, const sandbox_screen::ActionsMenuData& actionsMenuData,
                   Ref<sandbox_screen::IItemsMenu> itemsMenu, Ref<world::IItemsContainer> itemsContainer,
                   Ref<core::ISoundMaster> sound);

    /// The damage of a contact: half of the limb's mass times the rate times the speeds' term, which counts from 1
    /// to 150.
    static float CalculateDamage(float selfVelocity, float otherVelocity, float selfMass, float damageRate);

    /// None until it is constructed.
    Ref<DestroyRagdollHealth> Health() { return _health ? Ref<DestroyRagdollHealth>(&*_health) : nullptr; }

private:
    void OnCollision(const Collision& collision, Ref<RigidBody> limb);
    void OnDirectDamage(float damage);
    void OnDeathCallback();

    Ref<HealthView> _healthView;
    std::vector<Ref<DestroyCollisionPart>> _partList;
    /// May be none.
    Ref<world::AutoFireHandWeapon> _weapon;
    Ref<DestroyRagdollItemsDestructor> _ragdollItemsDestructor;
    /// Its own parts and gun, whose contacts the limbs ignore; they pass through each other.
    std::vector<Ref<SceneObject>> _collisionsToIgnore;
    int _healthValue = 100;
    float _forceDamageRate = 2;
    /// The least and the most that the speeds of a melee weapon's contact count for.
    Vec2 _meleeWeaponClamp;
    Ref<ParticleEffect> _deathParticle;
    Ref<SceneObject> _head;
    float _invulnerabilityTime = 3;
    float _invulnerabilityHealthPercent = 0.25f;
    float _hideTime = 0.5f;
    /// What the motions move, between the places of the two points.
    Ref<SceneObject> _transformToHide;
    Ref<SceneObject> _hidedPoint;
    Ref<SceneObject> _shownPoint;

    Action _onDeathCallback;
    std::optional<DestroyRagdollEnemyAnimation> _animation;
    std::optional<EnemyVulnerability> _vulnerability;
    std::optional<DeathAnimation> _deathAnimation;
    std::optional<DestroyRagdollHealth> _health;
};

/// Marks a sandbox entity that the sweep leaves alone, such as an enemy's own gun.
class IndestructibleEntity final : public Component {};

}  // namespace sandlark::event_modes::destroy
