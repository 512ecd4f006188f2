#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Collider;
class ParticleEffect;
class RigidBody;
}  // namespace sandlark

namespace sandlark::event_modes::archer {

/// A thrown knife. It flies along the drawn points and on in a straight line past the last, hitting every enemy that it
/// passes and meeting obstacles as their flags say. It reports once, at the first of the path's end, a stop or its
/// destruction, and is gone 7 s after the path's end.
class ArcherProjectile final : public Component, public IPhysicsListener {
public:
    /// Nearer than this to a point, it heads for the next.
    static constexpr float PointReachedDistance = 0.1f;
    static constexpr float LifeAfterPath = 7;

    void Describe(Fields& fields) override;

    void Construct(std::vector<Vec2> path, Action onPathComplete);
    /// Reports the flight, the first time.
    void StopMovement();
    /// Stays where it is and touches nothing more.
    void FreezeOnPoint();
    void DestroyProjectile(float time);

    bool ReachedLastPoint() const { return _reachedLastPoint; }

private:
    void OnTriggerEnter(Collider& other) override;
    /// Moves in the physics steps, so that each step carries it and sees all of its way.
    Routine Fly();
    Routine DestroyLater(float time);

    /// Units a second, along the path and after it. It takes at most one point a step, so the points' spacing over
    /// the step's length bounds it.
    float _movementSpeed = 0.2f;
    /// Left behind, playing, where it breaks on an obstacle; may be none.
    Ref<ParticleEffect> _breakEffect;

    std::vector<Vec2> _path;
    size_t _index = 0;
    bool _reachedLastPoint = false;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Coroutine _movement;
    Action _lastPointReached;
    bool _isStopped = false;
};

}  // namespace sandlark::event_modes::archer
