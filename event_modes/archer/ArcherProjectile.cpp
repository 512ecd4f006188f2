/*
 * Flies a thrown knife along its path and settles what it touches. `Construct` starts `Fly`, which
 * moves the body one physics step at a time, while `OnTriggerEnter` passes hits to enemies and
 * obstacles. The path's end, a stop and destruction all go through `StopMovement`, which reports
 * to the thrower once.
 */
#include "event_modes/archer/ArcherProjectile.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "event_modes/archer/ArcherEnemy.h"
#include "event_modes/archer/ArcherObstacles.h"

namespace sandlark::event_modes::archer {

void ArcherProjectile::Describe(Fields& fields) {
    FIELDS(_movementSpeed, _breakEffect);
}

void ArcherProjectile::Construct(std::vector<Vec2> path, Action onPathComplete) {
    _rigidbody = Object().GetComponent<RigidBody>();
    _collider = Object().GetComponent<Collider>();
    // As a kinematic trigger the knife is not pushed by what it meets; touches come to
    // `OnTriggerEnter` instead.
    _collider->SetTrigger(true);
    _rigidbody->SetKinematic(true);
    _path = std::move(path);
    _index = 0;
    _reachedLastPoint = false;
    _lastPointReached = Require(std::move(onPathComplete), "onPathComplete");
    _movement = StartCoroutine(Fly());
}

void ArcherProjectile::StopMovement() {
    if (_isStopped) return;
    // Set before the callback, so that a call back into here cannot report twice.
    _isStopped = true;
    _movement.Stop();
    _lastPointReached();
}

void ArcherProjectile::FreezeOnPoint() {
    _rigidbody->SetVelocity({});
    _rigidbody->SetFreezeRotation(true);
    _collider->SetEnabled(false);
}

void ArcherProjectile::DestroyProjectile(float time) {
    StopMovement();
    // While it waits, the collider stays on, so a knife past its path can still hit things.
    if (time > 0) {
        StartCoroutine(DestroyLater(time));
        return;
    }
    _collider->SetEnabled(false);
    if (_breakEffect) {
        // Detached first, or the effect would be destroyed along with the knife.
        _breakEffect->Object().SetParent({});
        _breakEffect->Play();
    }
    Destroy(Ref<SceneObject>(Object()));
}

Routine ArcherProjectile::DestroyLater(float time) {
    co_await Seconds(time);
    Destroy(Ref<SceneObject>(Object()));
}

Routine ArcherProjectile::Fly() {
    co_await NextFixedStep();
    while (_index < _path.size()) {
        const Vec2 position = _rigidbody->Position();
        const Vec2 target = _path[_index];
        // At speed 10 and a step of 0.02 s, the knife moves at most 0.2 a step and does not
        // overshoot the point.
        const Vec2 next = MoveTowards(position, target, _movementSpeed * Time::FixedDelta);
        // On the point itself there is no heading, and `atan2(0, 0)` would turn the knife to 0
        // degrees.
        if (const Vec2 heading = target - position; heading.SquaredLength() > 0) {
            _rigidbody->MoveRotation(Degrees(std::atan2(heading.y, heading.x)));
        }
        _rigidbody->MovePosition(next);
        if (Distance(next, target) < PointReachedDistance) ++_index;
        co_await NextFixedStep();
    }
    // The last stretch gives the way on: from (0, 0) to (3, 4) the heading is (0.6, 0.8), and
    // speed 10 gives velocity (6, 8). With fewer than two points, or two equal ones at the end,
    // the knife goes on the way it faces.
    Vec2 heading = _path.size() > 1 ? (_path.back() - _path[_path.size() - 2]).Normalized() : Vec2();
    if (heading == Vec2()) heading = Vec2::FromAngle(_rigidbody->Rotation());
    _rigidbody->SetVelocity(heading * _movementSpeed);
    _reachedLastPoint = true;
    DestroyProjectile(LifeAfterPath);
}

void ArcherProjectile::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Object();
    if (const Ref<ArcherEnemy> enemy = touched.GetComponent<ArcherEnemy>()) enemy->TakeHit();
    const Ref<IArcherObstacle> obstacle = touched.GetComponent<IArcherObstacle>();
    if (!obstacle) return;
    obstacle->Collide((touched.Position() - _rigidbody->Position()).Normalized());
    if (!obstacle->IsKnifeKeepMoving()) {
        // `Fly` must stop first, or its next step would move the frozen knife. Past the path's end
        // it is the zeroed velocity that halts it.
        StopMovement();
        FreezeOnPoint();
        // It sticks in what stopped it, and goes where that goes.
        Object().SetParent(&touched);
    }
    if (obstacle->IsKnifeDestroyer()) DestroyProjectile(0);
}

}  // namespace sandlark::event_modes::archer
