/*
 * Hands the platformer mode's classes to the registry that the caller passes in, with one Add call
 * for each class. The list runs from the player through the enemies, explosives, level and coins
 * to the input buttons and the HUD, and it ends with CompositeRootPlatformer. Nothing is kept here
 * between calls.
 */
#include "arcade_modes/platformer/Types.h"

#include "arcade_modes/platformer/CompositeRootPlatformer.h"
#include "arcade_modes/platformer/HUDPlatformerPresenter.h"
#include "arcade_modes/platformer/PlatformerEnemies.h"
#include "arcade_modes/platformer/PlatformerExplosives.h"
#include "arcade_modes/platformer/PlatformerLevel.h"
#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::platformer {

// Each class is named as a template argument, so its header has to be among the includes above; a
// new class needs both its include and its own line here.
void RegisterTypes(TypeRegistry& types) {
    types.Add<PlatformerPlayerPresenter>();
    types.Add<ColdWeapon>();
    types.Add<PlayerAnimatorEventListener>();
    types.Add<PlayerCollisionHandler>();
    types.Add<PlatformerWinTrigger>();
    types.Add<PlatformerEnemyRagdollPresenter>();
    types.Add<PlatformerEnemyFromPipePresenter>();
    types.Add<EnemyAnimation>();
    types.Add<EnemyAnimatorEventListener>();
    types.Add<NearAttackArea>();
    types.Add<EnemyCollisionHandler>();
    types.Add<EnemyWeapon>();
    types.Add<EnemyAmmunition>();
    types.Add<PlatformerExpolsionPresenter>();
    types.Add<PlatformerExplosion>();
    types.Add<PlatformerMine>();
    types.Add<PlatformerDetonator>();
    types.Add<PlatformerLevelPresenter>();
    types.Add<PlatformerLevelHandler>();
    types.Add<LevelCoinsContainer>();
    types.Add<PlatformerCoin>();
    types.Add<PlatformCameraMovement>();
    types.Add<PlatformerAttackInputButton>();
    types.Add<PlatformerJumpInputButton>();
    types.Add<CollectedCoinsView>();
    types.Add<CommercialBreak>();
    types.Add<HUDPlatformerPresenter>();
    types.Add<CompositeRootPlatformer>();
}

}  // namespace sandlark::arcade_modes::platformer
