/*
 * Kills the ragdoll parts that enter its trigger and reports each counted one as a miss to the
 * level's end.
 */
#include "event_modes/ninja/Punisher.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "menu_rewards/tap_game/BombasticObject.h"
#include "menu_rewards/tap_game/ILevelEnd.h"

namespace sandlark::event_modes::ninja {

using namespace menu_rewards;

void Punisher::Construct(Ref<ILevelEnd> levelEnd) {
    _levelEnd = Require(levelEnd, "levelEnd");
}

void Punisher::OnTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.AttachedBody();
    const Ref<BombasticRagdollPart> part = body ? body->Object().GetComponent<BombasticRagdollPart>() : nullptr;
    // A part may touch the trigger with several colliders; the dead test keeps it from costing
    // more than one heart.
    if (!part || part->IsDead()) return;
    // Parts marked by a revive still die here, but cost nothing.
    if (!part->DontCount) _levelEnd->OnFail();
    part->Die(part->Object().Position(), 0);
}

}  // namespace sandlark::event_modes::ninja
