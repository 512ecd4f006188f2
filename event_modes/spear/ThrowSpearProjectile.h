#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class IEventHealthUser;
}

namespace sandlark::event_modes::spear {

/// A thrown spear. It flies along its path at a steady speed and then straight on; it sticks in the first thing it
/// enters and takes hit points from whatever has them, but passes its thrower. Two spears that meet both drop.
class ThrowSpearProjectile final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    /// The path holds at least two points.
    void Construct(std::vector<Vec2> path, float damage, std::vector<Ref<IEventHealthUser>> ignoreCollisionList);
    float Damage() const { return _damage; }
    void StopMovement() { _movement.Stop(); }
    /// Whether it can still hurt: it has not stuck in anything.
    bool IsArmed() const;
    /// For the sound of a hit; may be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

private:
    Routine Fly();
    Routine DestroyLater();
    void OnTriggerEnter(Collider& other) override;
    /// Against the steps of the path, at most `distance` on from where it is; gives where it gets to.
    Vec2 Advance(Vec2 from, float distance);
    void Drop();
    void StickInto(SceneObject& other);

    /// Seconds that it lasts once it has stuck or left its path.
    float _afterCollisionExistTime = 3;
    /// Units a second along the path.
    float _movementSpeed = 0.2f;
    /// Solid; only once it has met another spear.
    Ref<Collider> _collisionCollider;

    bool _isConstructed = false;
    std::vector<Vec2> _path;
    size_t _index = 0;
    bool _reachedLastPoint = false;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Coroutine _movement;
    std::vector<Ref<IEventHealthUser>> _ignoreCollisionList;
    float _damage = 0;
    Ref<core::ISoundMaster> _soundMaster;
};

/// Makes a thrower's spears, under a container that nothing turns.
class ThrowSpearWeapon final {
public:
    void Describe(Fields& fields);

    /// A path of fewer than two points throws nothing.
    void Throw(const std::vector<Vec2>& path, std::vector<Ref<IEventHealthUser>> ignoreCollisionList);
    /// The spears that it threw and that can still hurt are gone.
    void ClearArmed();
    /// For the sounds of its throws and their hits; may be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

private:
    float _damage = 10;
    Ref<ThrowSpearProjectile> _projectilePrefab;
    Ref<SceneObject> _projectileContainer;

    std::vector<Ref<ThrowSpearProjectile>> _thrown;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::event_modes::spear
