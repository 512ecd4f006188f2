/*
 * Turns the contacts of blades into wounds and pushes. A collision asks the kind of blade whether
 * the limb counts, then cuts it by the current bite, and a blade that follows through takes the
 * same impulse itself. A held weapon also cuts through its trigger, and a saw swaps its bite while
 * it runs.
 */
#include "world/weapons/melee/DamageFactory.h"

#include "engine/scene/Fields.h"
#include "world/damage/Destruction.h"
#include "world/weapons/melee/SteelWeaponPresenter.h"

namespace sandlark::world {
namespace {

bool IsAlive(const IRagdollCollisionDetector& limb) {
    return limb.Destruction() && !limb.Destruction()->IsDead();
}

}  // namespace

void BladeDamage::Describe(Fields& fields) {
    FIELDS(_weaponComponent, _spriteDamage, _rigidbody, _powerSpriteDamage, _damage);
}

Vec2 BladeDamage::Cut(IRagdollCollisionDetector& limb, Vec2 point, float share) {
    const Bite bite = CurrentBite();
    _spriteDamage.OnDamaged(CollidedData::Wound(_rigidbody, point), bite.woundSize);

    const Vec2 push = _rigidbody->Velocity() * bite.pushFactor;
    // Each axis is bounded before the share is taken. With bounds of -2 and 2, a push of {5, -1}
    // becomes {2, -1}, and a share of 1/3 leaves about {0.67, -0.33}. A saw's bounds of -2 and 4
    // let it push harder to the positive side.
    const Vec2 impulse = Vec2{Clamp(push.x, _minForce, _maxForce), Clamp(push.y, _minForce, _maxForce)} * share;
    limb.Rigidbody()->AddImpulse(impulse);
    return impulse;
}

void BladeDamage::OnCollisionEnter(const Collision& collision) {
    const auto limb = collision.otherCollider->Object().GetComponent<IRagdollCollisionDetector>();
    if (!limb || !Hurts(*limb)) return;
    const Vec2 impulse = Cut(*limb, collision.point);
    if (FollowsThrough()) _rigidbody->AddImpulse(impulse);
}

void DamageFactory::Describe(Fields& fields) {
    BladeDamage::Describe(fields);
    FIELDS(_weaponPresenter);
}

bool DamageFactory::Hurts(const IRagdollCollisionDetector& limb) const {
    return !limb.IsSpared();
}

void DamageFactory::OnTriggerEnter(Collider& other) {
    if (!_weaponPresenter->IsEqup() || !_weaponPresenter->CheckPart(other)) return;
    const auto limb = other.Object().GetComponent<IRagdollCollisionDetector>();
    if (limb && limb->Destruction()) {
        if (limb->IsSpared()) return;
        // A trigger reports no contact point, so the wound goes to the spot on the limb nearest to
        // the blade's origin. The returned impulse is dropped: the blade gets no push here.
        Cut(*limb, other.ClosestPoint(Object().Position()), TriggerPushShare);
    }
    if (const auto part = other.Object().GetComponent<IRagdollPart>()) part->TakeDamage(other);
}

void ChainsawDamageFactory::Describe(Fields& fields) {
    BladeDamage::Describe(fields);
    FIELDS(_activeSpriteDamage, _activeDamage, _runningLook);
}

void ChainsawDamageFactory::OnActive(std::function<void(bool)>) {
    _isActivated = !_isActivated;
    _runningLook->SetActive(_isActivated);
}

BladeDamage::Bite ChainsawDamageFactory::CurrentBite() const {
    return _isActivated ? Bite{_activeSpriteDamage, _activeDamage} : BladeDamage::CurrentBite();
}

// Unlike a plain blade, a saw leaves dead limbs alone, and those without a Destruction.
bool ChainsawDamageFactory::Hurts(const IRagdollCollisionDetector& limb) const {
    return IsAlive(limb) && !limb.NotDamaged();
}

void Fist::Describe(Fields& fields) {
    // With the defaults of 0.4 and 2, an arrival at speed 3 counts 1.2, and anything faster than 5
    // counts 2.
    FIELDS(_bite, _most);
}

bool ChainsawSelfWeapon::Hurts(const IRagdollCollisionDetector& limb) const {
    return IsAlive(limb);
}

}  // namespace sandlark::world
