/*
 * Carries out what knives and blasts do to the things in an archer level. Everything arrives
 * through `Collide`: breakables burst, explosives also strike all that their blast reaches, and
 * pushables take an impulse and hurt enemies by colliding with them. A chain of explosions runs
 * nested within the first one's call.
 */
#include "event_modes/archer/ArcherObstacles.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "event_modes/archer/ArcherEnemy.h"

namespace sandlark::event_modes::archer {

void ArcherObstacle::Describe(Fields& fields) {
    FIELDS(_isKnifeDestroyer, _isKnifeKeepMoving);
}

void ArcherObstacle::Construct(Ref<core::ISoundMaster> soundMaster) {
    SoundMaster = Require(soundMaster, "soundMaster");
}

void ArcherBreakableObstacle::Describe(Fields& fields) {
    ArcherObstacle::Describe(fields);
    FIELDS(_rigidbody2D);
    _shards.Describe(fields);
}

void ArcherBreakableObstacle::Collide(Vec2 /*direction*/) {
    // The sound plays only if `Break` reports success, and an obstacle that was never given a
    // sound master breaks silently.
    if (_shards.Break(*_rigidbody2D) && SoundMaster) SoundMaster->Play(core::SoundType::Box);
}

void ArcherExplodeableObstacle::Describe(Fields& fields) {
    ArcherBreakableObstacle::Describe(fields);
    FIELDS(_explosionRange, _explosionEffect);
}

void ArcherExplodeableObstacle::Collide(Vec2 direction) {
    if (_isExploded) return;
    ArcherBreakableObstacle::Collide(direction);
    Explode();
}

void ArcherExplodeableObstacle::Explode() {
    // Set before anything is struck: when two explosives reach each other, the second strikes the
    // first back, and `Collide` must return at once or they would recurse without end.
    _isExploded = true;
    const Vec2 center = Object().Position();
    std::vector<Ref<Collider>> reached = Physics::OverlapCircle(center, _explosionRange, QueryFilter::Everything());
    // Of 130 colliders found, the last two are left out.
    if (reached.size() > MaxColliders) reached.resize(MaxColliders);
    for (const Ref<Collider>& collider : reached) {
        // An earlier hit of this blast may have destroyed it.
        if (!collider || &collider->Object() == &Object()) continue;
        SceneObject& target = collider->Object();
        // An object that is both enemy and obstacle counts as an enemy alone.
        if (const Ref<ArcherEnemy> enemy = target.GetComponent<ArcherEnemy>()) {
            enemy->TakeHit();
        } else if (const Ref<IArcherObstacle> obstacle = target.GetComponent<IArcherObstacle>()) {
            obstacle->Collide((target.Position() - center).Normalized());
        }
    }
    _explosionEffect.Play(_explosionRange);
    if (SoundMaster) SoundMaster->Play(core::SoundType::Explosion);
}

void ArcherPushableObstacle::Describe(Fields& fields) {
    ArcherObstacle::Describe(fields);
    FIELDS(_rigidbody2D, _minVelocityToKill, _pushForce);
}

void ArcherPushableObstacle::Collide(Vec2 direction) {
    // The direction has length 1, so `_pushForce` alone sets the strength.
    _rigidbody2D->AddImpulse(direction * _pushForce);
}

void ArcherPushableObstacle::OnCollisionEnter(const Collision& collision) {
    const Ref<ArcherEnemy> enemy = collision.otherCollider->Object().GetComponent<ArcherEnemy>();
    // The limit itself counts: at the default, a speed of 0.5 hurts and 0.4 does not.
    if (enemy && collision.velocity.Length() >= _minVelocityToKill) enemy->TakeHit();
}

}  // namespace sandlark::event_modes::archer
