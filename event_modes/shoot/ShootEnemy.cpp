/*
 * Turns the hits on a ragdoll enemy into damage, a limp body and wounds. The presenter creates the
 * health and hands its limbs the one destruction system they share; a collision or blast then
 * takes health, frees the bodies, leaves a wound and loosens the joints, in that order. When the
 * health runs out, the presenter turns off its own collider and passes the death on.
 */
#include "event_modes/shoot/ShootEnemy.h"

#include <algorithm>

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "world/damage/SpriteDamage.h"

namespace sandlark::event_modes::shoot {

void ShootEnemyConfiguration::Describe(Fields& fields) {
    FIELDS(Health);
}

void ShootDestructionSystem::Describe(Fields& fields) {
    FIELDS(_powerDamageGroung, _pointerExplosion, _bodies, _joints, _ignoreLayerMask);
}

void ShootDestructionSystem::Construct(Ref<IShootHealth> shootHealth, Ref<core::ISoundMaster> soundMaster) {
    _shootHealth = Require(shootHealth, "shootHealth");
    _soundMaster = Require(soundMaster, "soundMaster");
}

void ShootDestructionSystem::OnCollided(const Collision& collision) {
    // Slow contacts, such as something resting against a limb, do not count as hits.
    if (collision.RelativeVelocity().Length() < 0.1f) return;
    TryTakeDamage(1);
    if (collision.otherBody) EnablePhysic(collision.otherBody->Velocity());
    TryCreateDamageItem(collision.otherCollider->Object(), collision.point);
    DisableJoints();
}

void ShootDestructionSystem::OnExplosion(Vec2 force, int damage, Vec2 contactPoint2D, SceneObject& obstacle) {
    if (damage < 0) throw OutOfRangeError("damage");
    TryTakeDamage(damage);
    EnablePhysic(force);
    TryCreateDamageItem(obstacle, contactPoint2D);
    DisableJoints();
}

void ShootDestructionSystem::TryTakeDamage(int damage) {
    // DisableJoints clears _isActive at the end of the first hit, so it has to run after this:
    // later hits can leave wounds but play no sound and take no health.
    if (!_isActive || !_shootHealth->IsAlive()) return;
    _soundMaster->Play(core::SoundType::Hit);
    _shootHealth->TakeDamage(damage);
}

void ShootDestructionSystem::EnablePhysic(Vec2 velocity) {
    // One body that is no longer kinematic means that an earlier hit freed them, and their motion
    // must not be overwritten.
    if (std::ranges::any_of(_bodies, [](const Ref<RigidBody>& body) { return !body->IsKinematic(); })) return;
    for (const Ref<RigidBody>& body : _bodies) {
        body->SetKinematic(false);
        body->SetVelocity(velocity * -0.15f);
    }
}

void ShootDestructionSystem::TryCreateDamageItem(const SceneObject& other, Vec2 point) {
    if (_ignoreLayerMask.bits == 1u << other.Layer()) return;
    Instantiate(_pointerExplosion, point)->SetSize({_powerDamageGroung, _powerDamageGroung});
}

void ShootDestructionSystem::DisableJoints() {
    for (const Ref<Joint>& joint : _joints) {
        if (const Ref<HingeJoint> hinge = joint.As<HingeJoint>()) {
            // A hinge stays on without its limits, so the limb still hangs but swings freely;
            // other joints let go.
            hinge->SetUseLimits(false);
        } else {
            joint->SetEnabled(false);
        }
    }
    _isActive = false;
}

void ShootEnemyRagdollPresenter::Describe(Fields& fields) {
    FIELDS(_parts);
    fields.Add("DestructionSystem", _destructionSystem);
}

Ref<IShootHealth> ShootEnemyRagdollPresenter::ShootHealth() {
    return _shootHealth ? &*_shootHealth : nullptr;
}

void ShootEnemyRagdollPresenter::Construct(const ShootEnemyConfiguration& enemyConfiguration,
                                           Ref<core::ISoundMaster> soundMaster, Action onDeathCallback) {
    _collider2D = Object().GetComponent<Collider>();
    _shootHealth.emplace(enemyConfiguration.Health, [this] { OnDeathCallback(); });
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
    for (const auto& part : _parts) part->Construct(&_destructionSystem);
    for (const auto& part : _parts) part->InitializeDestructibles();
    for (const auto& part : _parts) part->Rebuild();
    // Has to follow the emplace above: before it, ShootHealth() returns null.
    _destructionSystem.Construct(ShootHealth(), soundMaster);
}

void ShootEnemyRagdollPresenter::OnDeathCallback() {
    _collider2D->SetEnabled(false);
    _onDeathCallback();
}

}  // namespace sandlark::event_modes::shoot
