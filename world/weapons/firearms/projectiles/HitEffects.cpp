/*
 * Leaves traces of a hit: a particle effect, or a spent bolt. The bolt is a copy of the
 * projectile, stripped of what made it one, so that the original can go back to its pool. A
 * separate component on the copy then watches its age, its original and what it sticks in, and
 * removes it.
 */
#include "world/weapons/firearms/projectiles/HitEffects.h"

#include "engine/physics/Joint.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::world {
namespace {

bool IsJointed(const Collider& collider) {
    return static_cast<bool>(collider.Object().GetComponent<Joint>());
}

}  // namespace

void BulletAnimator::Describe(Fields& fields) {
    FIELDS(_ragdollDecal, _itemDecal);
}

// Needed before the first hit: with no layers gathered, a ragdoll would get the effect meant for
// items.
void BulletAnimator::Construct() {
    for (const auto name : {Ragdoll, RagdollSecond, "RagdollHipCollision", "RagdollNoCollision"}) {
        _ragdollLayers = _ragdollLayers | LayerMask::Of(name);
    }
}

void BulletAnimator::OnCollided(const Collision& collision) {
    const bool isRagdoll = _ragdollLayers.Contains(collision.otherCollider->Object().Layer());
    Instantiate(isRagdoll ? _ragdollDecal : _itemDecal, collision.point, isRagdoll ? 0 : collision.normal.Angle())
        ->Play();
}

void Bolt::Describe(Fields& fields) {
    FIELDS(_selfCollider, _selfRigidbody, _selfBulletPresenter);
}

void Bolt::CreateCopy(Collider& other) {
    const Ref<Bolt> copy = Instantiate(Ref<Bolt>(this));
    copy->OnCreated(other);
    // The timer is a component of its own because OnCreated has the copy's Bolt destroyed. It
    // refers to the pooled original, and when that is destroyed with the gun's pool, the copy goes
    // too.
    copy->Object().AddComponent<SpentBolt>()->Construct(this, IsJointed(other) ? nullptr : &other);
}

void Bolt::OnCreated(Collider& other) {
    // It has done its damage, and must not wound the same limb again.
    Object().SetLayer(Layers::Index("Debris"));
    if (IsJointed(other)) {
        _selfRigidbody->SetGravityScale(1);
        _selfRigidbody->SetFreezeRotation(false);
    } else {
        // Until the body is gone, a step must not move it.
        _selfRigidbody->SetSimulated(false);
        Object().SetParent(other.Object());
        // Without a body of its own, the bolt follows the object it is now a child of.
        Destroy(_selfRigidbody);
    }
    Destroy(_selfBulletPresenter);
    Destroy(this);
}

void SpentBolt::Construct(Ref<Bolt> original, Ref<Collider> stuckIn) {
    _original = original;
    _stuckIn = stuckIn;
}

void SpentBolt::OnUpdate() {
    _age += Time::Delta();
    if (_age > Lifetime || !_original || (_stuckIn && !_stuckIn->IsLive())) Destroy(Object());
}

}  // namespace sandlark::world
