/*
 * Launches one projectile and takes it back, over and over, with the same body. The config gives
 * the impulse, and one that spreads first bends the line of the shot by the projectile's number in
 * its burst. Being active is the mark of being in flight, which the pool goes by.
 */
#include "world/weapons/firearms/projectiles/Bullet.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void BulletConfig::Describe(Fields& fields) {
    FIELDS(Mass, Speed);
}

void FractedBulletData::Describe(Fields& fields) {
    FIELDS(MinFractedRange, MaxFractedRange, MinFractedDecrease, MaxFractedDecrease);
}

void FractedBulletConfig::Describe(Fields& fields) {
    BulletConfig::Describe(fields);
    FIELDS(_fracted);
}

Vec2 FractedBulletConfig::GetFractedDirection(Vec2 direction, int count) const {
    if (count < 1 || count > 4) return direction;
    const bool isWide = count > 2;
    const float range = isWide ? _fracted.MaxFractedRange : _fracted.MinFractedRange;
    const float decrease = isWide ? _fracted.MaxFractedDecrease : _fracted.MinFractedDecrease;
    // Odd numbers stray down and even ones up, along the world's axis. With a narrow range of 1
    // and a decrease of 2, {4, 0} becomes {2, -1} for number 1 and {2, 1} for number 2.
    return {direction.x / decrease, direction.y + (count % 2 == 1 ? -range : range)};
}

Bullet::Bullet(std::shared_ptr<BulletConfig> config, Ref<RigidBody> rigidbody, Ref<SceneObject> container,
               Ref<SceneObject> entityParent, bool isGrenade)
    : _config(std::move(config)),
      _rigidbody(rigidbody),
      _container(container),
      _entityParent(entityParent),
      _isGrenade(isGrenade) {}

void Bullet::Launch(Vec2 start, Vec2 direction, int count) {
    Vec2 shot = direction - start;
    if (const auto* fracted = dynamic_cast<const FractedBulletConfig*>(_config.get())) {
        shot = fracted->GetFractedDirection(shot, count);
    }
    SceneObject& object = _rigidbody->Object();
    object.SetParent(_entityParent);
    object.SetPosition(start);
    object.SetRotation((-shot).Angle());
    object.SetActive(true);
    // The body is reused, so speed left from its last flight would add to the impulse.
    _rigidbody->SetVelocity({});
    _rigidbody->AddImpulse(shot * _config->Speed);
}

void Bullet::OnCollided() {
    SceneObject& object = _rigidbody->Object();
    object.SetActive(false);
    // The container may be gone by now; the projectile then stays where it is, inactive.
    if (_container) object.SetParent(_container);
}

}  // namespace sandlark::world
