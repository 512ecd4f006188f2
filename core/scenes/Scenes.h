#pragma once

#include "engine/base/Names.h"

namespace sandlark::core {

/// The scenes, named as their files in assets/scenes are.
NAMED_ENUM(Scenes, None, MainMenu, Sandbox, FlappyRagdoll, AngryRagdoll, RagdollPlatformer, ShootRagdoll,
           DestroyRagdoll, ArcherRagdoll, RescueRagdoll, SpearThrow, Halloween, StackAndFight, NinjaSandlark,
           PixelAction);

/// The game modes; the names are their texts in analytics events.
NAMED_ENUM(GameMode, Sandbox_mode, AngryRagdolls_mode, Platformer_mode, FlappyRagdoll_mode, Not_installed, MainMenu,
           ShootRagdoll_mode, DestroyRagdoll_mode, ArcherRagdoll_mode, RescueRagdoll_mode, SpearThrow_mode,
           Halloween_mode, StackAndFight_mode, Skyslice_mode);

}  // namespace sandlark::core
