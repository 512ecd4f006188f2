/*
 * Turns a lit fuse into a single blast and its aftermath. LightFuse starts Detention, which waits
 * and then calls Explode; that hides the explosive, shows the effect and debris, triggers the
 * force detonator and gathers the bodies in reach. AfterBlast strikes those bodies a frame later
 * and finally switches the object off. Construct must come first, since no fuse is lit without it.
 */
#include "world/explosives/Explosion.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/damage/Destruction.h"
#include "world/explosives/ForceDetonator.h"

namespace sandlark::world {

using namespace core;

void ExplosionConfig::Describe(Fields& fields) {
    FIELDS(Radius, Force, ExplosionDelayTime, WoundForce);
}

void Explosion::Describe(Fields& fields) {
    FIELDS(_explosionConfig, _explosionEffect, _circleCollider2D, _shadrs, _forceDetonator, _burnEffect, _isDisposable);
}

void Explosion::Construct(std::vector<Ref<SpriteRenderer>> spriteRenderers, Ref<RigidBody> rigidbody,
                          Ref<ISoundMaster> sound, SoundType soundType) {
    _spriteRenderers = std::move(spriteRenderers);
    _rigidbody = rigidbody;
    _sound = sound;
    _soundType = soundType;
    _isConstructed = true;
}

void Explosion::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    LightFuse(_explosionConfig->ExplosionDelayTime);
}

void Explosion::LightFuse(float delay) {
    if (_isConstructed && !_detention) _detention = StartCoroutine(Detention(delay));
}

Routine Explosion::Detention(float delay) {
    if (!_isConstructed || _exploded) co_return;
    if (_detention) {
        _detention = {};
        co_return;
    }
    SetBurning(true);
    co_await Seconds(delay);
    // Two fuses can burn at once: a Grenade's one-second contact fuse leaves _detention empty, so
    // ForceDetonation may start another that blows first. The slower one ends here.
    if (_exploded) co_return;
    Explode();
    co_await NextFrame();
    _circleCollider2D->SetEnabled(false);
}

void Explosion::SetBurning(bool burning) {
    if (!_burnEffect) return;
    if (burning) {
        _burnEffect->Play();
    } else {
        _burnEffect->Stop();
    }
}

void Explosion::Explode() {
    const float radius = _explosionConfig->Radius;
    // A Radius of 3 on an object scaled to 0.5 reaches 1.5 units in the world.
    const float scaledRadius = radius * Body().Object().LocalScale().y;
    _exploded = true;
    Vanish();
    _explosionEffect.Play(radius);
    if (_sound) _sound->Play(_soundType);
    // Debris must be active before BodiesWithin looks for bodies, or the blast would not throw it.
    for (const Ref<RigidBody>& shard : _shadrs) shard->Object().SetActive(true);
    _forceDetonator->Explode(radius);
    _circleCollider2D->SetRadius(scaledRadius);
    _circleCollider2D->SetEnabled(true);
    StartCoroutine(AfterBlast(BodiesWithin(scaledRadius)));
}

void Explosion::Vanish() {
    Body().SetType(BodyType::Static);
    SetBurning(false);
    for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) sprite->SetEnabled(false);
    for (const Ref<Collider>& collider : Body().Object().GetComponentsInChildren<Collider>()) {
        // Colliders that belong to another body stay on, so debris among the children keeps its
        // own.
        if (collider->AttachedBody() == _rigidbody) collider->SetEnabled(false);
    }
}

std::vector<Ref<RigidBody>> Explosion::BodiesWithin(float radius) const {
    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(Body().Position(), radius)) {
        if (const Ref<RigidBody> body = collider->Object().GetComponent<RigidBody>()) bodies.push_back(body);
    }
    return bodies;
}

Routine Explosion::AfterBlast(std::vector<Ref<RigidBody>> targets) {
    co_await NextFrame();
    for (const Ref<RigidBody>& target : targets) {
        // A body may have been destroyed during the frame's wait.
        if (target) Strike(*target);
    }
    co_await Seconds(Delay);
    if (_isDisposable) Destroy(Body().Object());
    Body().Object().SetActive(false);
}

void Explosion::Strike(RigidBody& target) const {
    const float force = _explosionConfig->Force;
    // With a Force of 10 and a WoundForce of 4, a limb is told of the damage after an impulse of 4
    // and then gets the other 6. When WoundForce is unset it equals Force, and the second impulse
    // is zero.
    const float woundForce = _explosionConfig->WoundForce.value_or(force);
    const Vec2 away = (target.Position() - Object().Position()).Normalized();
    const SceneObject& object = target.Object();

    KnockOffItsFeet(target);

    // A limb is hurt by the speed that it has when it is told.
    target.AddImpulse(away * woundForce);
    const Ref<IRagdollPart> limb = object.GetComponent<IRagdollPart>();
    const Ref<Collider> collider = object.GetComponent<Collider>();
    if (limb && collider) limb->TakeDamage(*collider);
    target.AddImpulse(away * (force - woundForce));

    // This target is given the full Force, whatever WoundForce says.
    if (const auto victim = object.GetComponent<IExplosionTarget>()) victim->TakeDamage(force);
}

}  // namespace sandlark::world
