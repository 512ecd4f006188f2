/*
 * Moves an enemy's platform through its stops in a coroutine that calls Move and then waits for
 * what MoveTick returns. The base class holds the index of the stop being made for, and the
 * subclasses move the transform and call NextPoint to advance it.
 */
#include "event_modes/spear/EnemyPlatforms.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::event_modes::spear {

void EnemyPlatform::Describe(Fields& fields) {
    FIELDS(_isCycled);
    fields.Add("TransformToMove", TransformToMove);
    fields.Add("PointsList", PointsList);
}

void EnemyPlatform::Activate() {
    if (PointsList.size() < 2) return;
    TransformToMove->SetPosition(PointsList.front()->Position());
    CurrentPointIndex = 1;
    // A second Activate would otherwise leave two routines moving one platform.
    _move.Stop();
    _move = StartCoroutine(MoveAlong());
}

void EnemyPlatform::Deactivate() {
    _move.Stop();
}

Routine EnemyPlatform::MoveAlong() {
    while (Enabled()) {
        Move();
        const Wait tick = MoveTick();
        co_await tick;
    }
}

// With three stops the index goes 1, 2, 0, 1 when cycling. Without cycling it stays at 2, so
// CurrentPoint() is still the last stop after a false.
bool EnemyPlatform::NextPoint() {
    if (!_isCycled && CurrentPointIndex + 1 >= PointsList.size()) {
        _move.Stop();
        return false;
    }
    CurrentPointIndex = (CurrentPointIndex + 1) % PointsList.size();
    return true;
}

Vec2 EnemyPlatform::CurrentPoint() const {
    return PointsList.at(CurrentPointIndex)->Position();
}

void MovingPlatform::Describe(Fields& fields) {
    EnemyPlatform::Describe(fields);
    FIELDS(_moveSpeed);
}

void MovingPlatform::Move() {
    const Vec2 from = TransformToMove->Position();
    if (Distance(from, CurrentPoint()) < MinDistance && !NextPoint()) {
        // It rests on its last stop, not short of it.
        return Place(CurrentPoint());
    }
    // NextPoint may have changed the stop by now. A speed of 1 at 60 frames a second and a step of
    // 0.02 seconds moves 1.2 units.
    Place(MoveTowards(from, CurrentPoint(), _moveSpeed * Engine::MaxFrameRate * Time::FixedDelta));
}

void MovingPlatform::Place(Vec2 position) {
    if (const Ref<RigidBody> body = TransformToMove->GetComponent<RigidBody>()) {
        body->MovePosition(position);
    } else {
        TransformToMove->SetPosition(position);
    }
}

void TeleportingPlatform::Describe(Fields& fields) {
    EnemyPlatform::Describe(fields);
    FIELDS(_teleportationDelay, _teleportationParticle);
}

void TeleportingPlatform::Move() {
    TransformToMove->SetPosition(CurrentPoint());
    if (_teleportationParticle) _teleportationParticle->Play();
    // The result can be ignored: the platform already stands on the stop, and NextPoint itself
    // ends the routine.
    NextPoint();
}

}  // namespace sandlark::event_modes::spear
