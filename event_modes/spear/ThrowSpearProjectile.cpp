/*
 * Flies spears and settles what happens when they meet something. The weapon instantiates a spear
 * at the start of the path, hands it the sound master and constructs it, which starts Fly. Fly
 * moves the kinematic body along the path in physics steps, then leaves it to a constant velocity.
 * Meanwhile OnTriggerEnter decides whether the spear passes, drops or sticks, and a timed routine
 * removes it in the end.
 */
#include "event_modes/spear/ThrowSpearProjectile.h"

#include <algorithm>

#include "core/sound/ISoundMaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/spear/ThrowSpearPlayerRoot.h"

namespace sandlark::event_modes::spear {

namespace {

/// Within this of a point of its path, a spear makes for the next.
constexpr float ReachedDistance = 0.1f;

}  // namespace

void ThrowSpearProjectile::Describe(Fields& fields) {
    FIELDS(_afterCollisionExistTime, _movementSpeed, _collisionCollider);
}

void ThrowSpearProjectile::Construct(std::vector<Vec2> path, float damage,
                                     std::vector<Ref<IEventHealthUser>> ignoreCollisionList) {
    // The first collider other than the solid one becomes the trigger that notices hits.
    for (const auto& component : Object().Components()) {
        if (const auto collider = dynamic_cast<Collider*>(component.get());
            collider && collider != _collisionCollider) {
            _collider = *collider;
            break;
        }
    }
    Require(_collider, "collider")->SetTrigger(true);
    _rigidbody = Require(Object().GetComponent<RigidBody>(), "rigidbody");
    _rigidbody->SetKinematic(true);
    _rigidbody->SetContinuous(true);
    _collisionCollider->SetEnabled(false);
    // Fly takes its final heading from the last two points.
    if (path.size() < 2) throw OutOfRangeError("path");
    _path = std::move(path);
    _index = 0;
    _reachedLastPoint = false;
    if (damage <= 0) throw OutOfRangeError("damage");
    _damage = damage;
    _ignoreCollisionList = std::move(ignoreCollisionList);
    // Set once the fields are filled, because OnTriggerEnter does nothing before that.
    _isConstructed = true;
    _movement = StartCoroutine(Fly());
}

// A move of the body in each physics step, so that its trigger notices all that it passes on the way.
Routine ThrowSpearProjectile::Fly() {
    co_await NextFixedStep();
    while (_index < _path.size()) {
        const Vec2 from = _rigidbody->Position();
        const Vec2 to = Advance(from, _movementSpeed * Time::FixedDelta);
        // A step of no length gives no direction to turn to.
        if (to != from) {
            _rigidbody->MovePosition(to);
            _rigidbody->MoveRotation((to - from).Angle());
        }
        co_await NextFixedStep();
    }
    const Vec2 heading = (_path.back() - _path[_path.size() - 2]).Normalized();
    _rigidbody->SetVelocity(heading * _movementSpeed);
    _reachedLastPoint = true;
    StartCoroutine(DestroyLater());
}

// Spends the distance across as many points as it reaches, so a fast spear does not halt at each
// one. From (0, 0) with points (1, 0) and (1, 2) ahead and a distance of 1.5, it reaches the
// first, moves _index on, and spends the remaining 0.5 to end at (1, 0.5).
Vec2 ThrowSpearProjectile::Advance(Vec2 from, float distance) {
    Vec2 at = from;
    while (_index < _path.size()) {
        const Vec2 next = MoveTowards(at, _path[_index], distance);
        distance -= Distance(at, next);
        at = next;
        if (Distance(at, _path[_index]) >= ReachedDistance) break;
        ++_index;
        if (distance <= 0) break;
    }
    return at;
}

Routine ThrowSpearProjectile::DestroyLater() {
    co_await Seconds(_afterCollisionExistTime);
    Destroy(Ref<SceneObject>(Object()));
}

// The order matters: the object with the player root and the thrower's own health users are passed
// before anything else is weighed, and another spear causes a drop before damage is considered.
// Things without hit points still stop the spear, but silently.
void ThrowSpearProjectile::OnTriggerEnter(Collider& other) {
    if (!_isConstructed) return;
    SceneObject& object = other.Object();
    const Ref<IEventHealthUser> user = object.GetComponent<IEventHealthUser>();
    if (object.GetComponent<ThrowSpearPlayerRoot>()) return;
    if (user && std::ranges::find(_ignoreCollisionList, user) != _ignoreCollisionList.end()) return;
    if (object.GetComponent<ThrowSpearProjectile>()) return Drop();
    if (user) {
        user->TakeDamage(_damage);
        if (_soundMaster) _soundMaster->Play(core::SoundType::Hit);
    }
    StickInto(object);
}

bool ThrowSpearProjectile::IsArmed() const {
    return _isConstructed && _collider && _collider->Enabled();
}

// The trigger collider stays on, so a dropped spear still counts as armed and can yet stick in
// something. Its removal is not started here; that comes with the end of the path or with
// StickInto.
void ThrowSpearProjectile::Drop() {
    _collisionCollider->SetEnabled(true);
    _rigidbody->SetKinematic(false);
    _rigidbody->SetFreezeRotation(true);
}

void ThrowSpearProjectile::StickInto(SceneObject& other) {
    _movement.Stop();
    _rigidbody->SetVelocity({});
    _rigidbody->SetFreezeRotation(true);
    // With its trigger off, a stuck spear hurts nothing more and IsArmed turns false.
    _collider->SetEnabled(false);
    Object().SetParent(other, true);
    StartCoroutine(DestroyLater());
}

void ThrowSpearWeapon::Describe(Fields& fields) {
    FIELDS(_damage, _projectilePrefab, _projectileContainer);
}

void ThrowSpearWeapon::Throw(const std::vector<Vec2>& path, std::vector<Ref<IEventHealthUser>> ignoreCollisionList) {
    if (path.size() < 2) return;
    const Ref<ThrowSpearProjectile> spear =
        Instantiate(_projectilePrefab, path[0], (path[1] - path[0]).Angle(), _projectileContainer);
    spear->SetSoundMaster(_soundMaster);
    spear->Construct(path, _damage, std::move(ignoreCollisionList));
    if (_soundMaster) _soundMaster->Play(core::SoundType::Crossbow);
    // Forgets spears that have since been destroyed, so the list does not grow with each throw.
    std::erase_if(_thrown, [](const Ref<ThrowSpearProjectile>& thrown) { return !thrown; });
    _thrown.push_back(spear);
}

void ThrowSpearWeapon::ClearArmed() {
    for (const Ref<ThrowSpearProjectile>& spear : _thrown) {
        // Stuck spears are left to their own timers, though the list forgets them too.
        if (spear && spear->IsArmed()) Destroy(Ref<SceneObject>(spear->Object()));
    }
    _thrown.clear();
}

}  // namespace sandlark::event_modes::spear
