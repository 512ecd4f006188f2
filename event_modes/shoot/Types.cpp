/*
 * Enters the shoot mode's concrete types, data assets as well as components, in the type registry
 * that the caller passes in.
 */
#include "event_modes/Types.h"
#include "engine/scene/TypeRegistry.h"
#include "event_modes/shoot/CompositeRootShoot.h"
#include "event_modes/shoot/Obstacles.h"
#include "event_modes/shoot/Projectile.h"
#include "event_modes/shoot/ShootEnemy.h"
#include "event_modes/shoot/ShootLevel.h"
#include "event_modes/shoot/ShootWeapon.h"

namespace sandlark::event_modes::shoot {

// The list has DefaultShootWeapon but not its interface IShootWeapon, nor ShootReload,
// ShootAmmunition and ProjectileFactory, which are neither components nor data assets. A new
// component or asset of this mode needs its own line here.
void RegisterTypes(TypeRegistry& types) {
    types.Add<ShootProjectileConfiguration>();
    types.Add<ShootWeaponConfiguration>();
    types.Add<ShootEnemyConfiguration>();
    types.Add<ShootObstacleConfiguration>();
    types.Add<ShootExplosionConfig>();
    types.Add<ShootLevelConfiguration>();
    types.Add<ProjectileSpawnPoint>();
    types.Add<BulletProjectile>();
    types.Add<ProjectileSink>();
    types.Add<DefaultShootWeapon>();
    types.Add<MouseInput>();
    types.Add<ToiletRagdollPart>();
    types.Add<ShootEnemyRagdollPresenter>();
    types.Add<PushableEntity>();
    types.Add<Obstacle>();
    types.Add<DamageableObstacle>();
    types.Add<ExplosiveObstacle>();
    types.Add<ObstacleRoot>();
    types.Add<EnemyObserver>();
    types.Add<ShootLevelRoot>();
    types.Add<CameraSizeRatio>();
    types.Add<CompositeRootShoot>();
}

}  // namespace sandlark::event_modes::shoot
