/*
 * Spreads a blast by enabling a trigger circle for a moment and forcing the explosives that it
 * meets to detonate.
 */
#include "world/explosives/ForceDetonator.h"

#include "engine/scene/Fields.h"
#include "world/explosives/Explosion.h"

namespace sandlark::world {

void ForceDetonator::Describe(Fields& fields) {
    FIELDS(_collider);
}

void ForceDetonator::Explode(float radius) {
    // A reach still running would switch the collider off early: begun 0.15 s before, it would
    // leave the new one only 0.05 s.
    _reaching.Stop();
    _reaching = StartCoroutine(ReachOut(radius));
}

Routine ForceDetonator::ReachOut(float radius) {
    _collider->SetRadius(radius);
    _collider->SetEnabled(true);
    co_await Seconds(Delay);
    _collider->SetEnabled(false);
}

void ForceDetonator::OnTriggerEnter(Collider& other) {
    if (const auto explosion = other.Object().GetComponent<Explosion>()) explosion->ForceDetonation();
}

}  // namespace sandlark::world
