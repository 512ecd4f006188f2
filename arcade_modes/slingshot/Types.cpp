/*
 * Adds the slingshot mode's scene components, from ragdolls and levels to the HUD and the scene
 * root, to the registry it is given.
 */
#include "arcade_modes/slingshot/Types.h"

#include "arcade_modes/slingshot/AngryLevel.h"
#include "arcade_modes/slingshot/CompositeRootAngry.h"
#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"
#include "arcade_modes/slingshot/SlingShot.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::slingshot {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AngryRagdollPresenter>();
    types.Add<AngryCollisionHandler>();
    // SligShotContainer and SlingAnimator need no entry: they are plain members that the
    // presenter's own Describe lists.
    types.Add<SlingShotPresenter>();
    types.Add<AngryLevelPresenter>();
    types.Add<AngryLevelHandler>();
    types.Add<AngryEnemyRagdollPresenter>();
    types.Add<AngryMaterialPresenter>();
    types.Add<AngryBaseHandler>();
    types.Add<AngryCameraRatio>();
    types.Add<HUDAngryRagdollsPresenter>();
    types.Add<CompositeRootAngry>();
}

}  // namespace sandlark::arcade_modes::slingshot
