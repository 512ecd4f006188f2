/*
 * Stamps damage decals and limits how quickly they can be added. Both OnDamaged overloads check
 * one shared count, which Stamp raises and the coroutine started by Construct lowers over time.
 * BulletDamageFactory turns trigger contacts into such decals and passes the hit on to the limb.
 */
#include "world/damage/SpriteDamage.h"

#include "engine/render/DestructibleSprite.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void DestructionPrefab::Describe(Fields& fields) {
    FIELDS(_destructions);
}

void DestructionPrefab::SetSize(Vec2 size) {
    // Multiplies the present size, so a second call compounds: 2 becomes 1 and then 0.5 when
    // called twice with 0.5.
    for (const Ref<DamageStamp>& stamp : _destructions) stamp->SetSize(stamp->Size() * size);
}

void SpriteDamage::Describe(Fields& fields) {
    FIELDS(_commonExplosion, _pointerExplosion);
}

void SpriteDamage::Construct(ICoroutine& host) {
    host.StartCoroutine(ForgetDecals());
}

void SpriteDamage::OnDamaged(const CollidedData& part, float power) {
    if (_damageCount < MaxLiveDecals) CreateDamageItem(part, power);
}

void SpriteDamage::CreateDamageItem(const CollidedData& part, float power) {
    const float scale = std::abs(part.PartBody->Object().LocalScale().x);
    // A mirrored body has a negative x scale, hence the absolute value: a clamped power of 1 at
    // scale -2 gives 2.
    Stamp(_commonExplosion, part.OtherPoint, Clamp(power, MinPower, MaxPower) * scale);
}

void SpriteDamage::OnDamaged(const Collider& collider, float power) {
    if (_damageCount < MaxLiveDecals) Stamp(_pointerExplosion, collider.Object().Position(), power);
}

void SpriteDamage::Stamp(Ref<DestructionPrefab> decal, Vec2 point, float size) {
    ++_damageCount;
    Instantiate(decal, point)->SetSize({size, size});
}

Routine SpriteDamage::ForgetDecals() {
    while (_isActive) {
        co_await Seconds(ForgetTime);
        // This frees a place in the count without touching the decals themselves.
        if (_damageCount > 0) --_damageCount;
    }
}

void BulletDamageFactory::Describe(Fields& fields) {
    FIELDS(_spriteDamage, _rigidbody, _powerSpriteDamage);
}

void BulletDamageFactory::OnTriggerEnter(Collider& other) {
    const auto limb = other.Object().GetComponent<IRagdollCollisionDetector>();
    if (limb && limb->Destruction()) {
        // A spared limb gets neither decal nor damage.
        if (limb->IsSpared()) return;
        _spriteDamage.OnDamaged(CollidedData::Wound(_rigidbody, other.ClosestPoint(Object().Position())),
                                _powerSpriteDamage);
    }
    if (const auto part = other.Object().GetComponent<IRagdollPart>()) part->TakeDamage(other);
}

}  // namespace sandlark::world
