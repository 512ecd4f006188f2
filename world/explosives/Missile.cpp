/*
 * Flies the missile in a coroutine: after a wait the nose trigger is armed and timed pushes
 * follow, and a touch on the nose starts a fuse of no length.
 */
#include "world/explosives/Missile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void Missile::Describe(Fields& fields) {
    Explosion::Describe(fields);
    FIELDS(_buttonTransform, _detonator);
}

void Missile::OnEnable() {
    _detonator->SetEnabled(false);
}

void Missile::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    if (!_launching) _launching = StartCoroutine(Launch());
}

Routine Missile::Launch() {
    co_await Seconds(Delay);
    // Another blast may have set it off during the one-second wait.
    if (Exploded()) co_return;
    _detonator->SetEnabled(true);
    SetBurning(true);
    const Vec2 direction = (_buttonTransform->Position() - Object().Position()).Normalized();
    // 3 s at 0.2 s each gives 15 pushes, counted in whole numbers so that rounding errors cannot
    // add or drop one.
    for (long pushes = std::lround(WorkingTime / PushInterval); pushes > 0; --pushes) {
        Body().AddImpulse(direction * PushForce);
        co_await Seconds(PushInterval);
    }
    SetBurning(false);
}

void Missile::TryPushButton() {
    _detonator->SetEnabled(false);
    StartCoroutine(Detention(0));
}

}  // namespace sandlark::world
