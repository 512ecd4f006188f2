/*
 * Hands the registry one `Add` call for each type, with no condition and no result, so a single
 * call to the function adds the whole list. Nothing is kept here: what is added belongs to the
 * registry that the caller passes in. Each type is named in code as a template argument, so a
 * class that is renamed or removed stops the build at its line.
 */
#include "world/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "world/active_ragdoll/HingeHandler.h"
#include "world/active_ragdoll/HipHandler.h"
#include "world/active_ragdoll/Hooker.h"
#include "world/active_ragdoll/RagdollHandler.h"
#include "world/active_ragdoll/SkeletonPoser.h"
#include "world/active_ragdoll/StepClearer.h"
#include "world/chemicals/ChemicalPresenter.h"
#include "world/explosives/Dynamite.h"
#include "world/explosives/ExplosionPresenter.h"
#include "world/explosives/Fireworks.h"
#include "world/explosives/ForceDetonator.h"
#include "world/explosives/Grenade.h"
#include "world/explosives/Missile.h"
#include "world/explosives/PressureCharges.h"
#include "world/items/DragItem.h"
#include "world/items/Hook.h"
#include "world/items/InteractableItemPresenter.h"
#include "world/items/MechanismPresenter.h"
#include "world/items/structures/CollisionItemDetector.h"
#include "world/items/structures/Part.h"
#include "world/items/structures/ShardCutter.h"
#include "world/items/structures/StructsPresenter.h"
#include "world/joining_tools/EmptyObjects.h"
#include "world/joining_tools/Line.h"
#include "world/joining_tools/RopePresenter.h"
#include "world/joining_tools/SteelBars.h"
#include "world/placement/Enclosure.h"
#include "world/placement/ItemsContainer.h"
#include "world/ragdolls/DragRagdoll.h"
#include "world/ragdolls/RagdollPart.h"
#include "world/ragdolls/RagdollPresenter.h"
#include "world/ragdolls/ShmotSettings.h"
#include "world/weapons/firearms/FirearmPresenters.h"
#include "world/weapons/firearms/Shooter.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"
#include "world/weapons/firearms/projectiles/HitEffects.h"
#include "world/weapons/melee/DamageFactory.h"
#include "world/weapons/melee/SteelWeaponPresenter.h"

namespace sandlark::world {

// Nothing here finds types by itself, so a new component needs its own line as well as its header.
// Plain classes such as `Foot` and `HandAnimation` stay out: their constructors take references,
// and code builds them.
void RegisterTypes(TypeRegistry& types) {
    // The calls run roughly by the folders of the headers, from the ragdolls to the firearms, and
    // none uses the result of another.
    types.Add<RagdollPresenter>();
    types.Add<ToiletRagdollPresenter>();
    types.Add<RagdollPart>();
    types.Add<DragRagdoll>();
    types.Add<ShmotSettings>();
    types.Add<AnimationData>();
    types.Add<GroundTracker>();
    types.Add<CenterOfMassSetter>();
    types.Add<DestructionPrefab>();
    types.Add<BulletDamageFactory>();
    types.Add<Shard>();
    types.Add<RagdollHandler>();
    types.Add<RagdollHandle>();
    types.Add<SkeletPart>();
    types.Add<SkeletonPoser>();
    types.Add<ArmPose>();
    types.Add<StepClearer>();
    // `HipCalculus` describes its fields too and yet has no line here: a `Describe` alone does not
    // put a class in this list.
    types.Add<HipHandler>();
    types.Add<HingeHandler>();
    // The qualifier matters. Within this namespace a bare `RagdollPart` is the type added further
    // up, so dropping it would add that one twice and leave this one out.
    types.Add<NewRagdoll::RagdollPart>();
    types.Add<Hooker>();
    types.Add<DragItem>();
    types.Add<Hook>();
    types.Add<InteractableItemPresenter>();
    types.Add<EngineMover>();
    types.Add<MechanismPresenter>();
    types.Add<CollisionItemDetector>();
    types.Add<Part>();
    types.Add<ShardCutter>();
    types.Add<StructsPresenter>();
    types.Add<StaticEmptyObject>();
    types.Add<FixedEmptyObject>();
    types.Add<RotatedEmptyObject>();
    types.Add<Line>();
    types.Add<RopePiecePresenter>();
    types.Add<RopePresenter>();
    types.Add<SteelBarPresenter>();
    types.Add<ToughSteelBarPresenter>();
    types.Add<FreeSteelBarPresenter>();
    types.Add<Explosion>();
    types.Add<ExplosionPresenter>();
    types.Add<ExplosiveStructsPresenter>();
    types.Add<ForceDetonator>();
    // `Bomb`, `Mine` and `Detonator` have no header of their own name among the includes. They
    // come in through the others, so taking out an include that looks unused can break these
    // lines.
    types.Add<Bomb>();
    types.Add<Mine>();
    types.Add<BombDetonator>();
    types.Add<Detonator>();
    types.Add<Missile>();
    types.Add<Dynamite>();
    types.Add<Grenade>();
    types.Add<GrenadeBullet>();
    types.Add<FireworkRocket>();
    types.Add<FireworkBox>();
    types.Add<FireworkFountainInteractable>();
    types.Add<Enclosure>();
    types.Add<ItemsContainer>();
    types.Add<SteelWeaponPresenter>();
    // A type of its own to the compiler, despite the likeness to the name before it; neither line
    // stands in for the other.
    types.Add<SteelWeaponPresenter1>();
    types.Add<DamageFactory>();
    types.Add<ChainsawDamageFactory>();
    types.Add<ChainsawSelfWeapon>();
    types.Add<Fist>();
    types.Add<ChemicalPresenter>();
    types.Add<HealChemical>();
    types.Add<DeathChemical>();
    types.Add<FireWeaponPresenter>();
    types.Add<AutoFireWeaponPresenter>();
    types.Add<AutoFireHandWeapon>();
    types.Add<AutoFireSpriteFliper>();
    types.Add<Shooter>();
    types.Add<GrenadeShooter>();
    types.Add<WaveShooter>();
    types.Add<CrossbowAnimator>();
    types.Add<ShockWaveAnimator>();
    types.Add<FractedBulletConfig>();
    types.Add<BulletPresenter>();
    types.Add<GrenadeBulletPresenter>();
    types.Add<ExplosionTrigger>();
    types.Add<BulletAnimator>();
    types.Add<Bolt>();
    types.Add<SpentBolt>();
}

}  // namespace sandlark::world
