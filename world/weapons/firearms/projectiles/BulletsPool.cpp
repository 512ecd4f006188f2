/*
 * Makes a gun's projectiles in advance and lends them out by their active state alone, with no
 * list of those in use.
 */
#include "world/weapons/firearms/projectiles/BulletsPool.h"

#include "engine/physics/Physics.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::world {

BulletsPool::BulletsPool(Ref<BulletPresenter> bulletPresenter, Ref<SceneObject> container,
                         Ref<SceneObject> entityParent, std::span<const Ref<Collider>> weaponColliders, int count) {
    std::vector<Ref<Collider>> colliders(weaponColliders.begin(), weaponColliders.end());
    // A burst of 3 makes 60 projectiles; a count of 0 leaves the pool empty.
    for (int index = 0; index < count * Multiplier; ++index) {
        const Ref<BulletPresenter> bullet = Instantiate(bulletPresenter, container);
        bullet->Construct(container, entityParent);
        bullet->Object().SetActive(false);
        _bulletsPool.push_back(bullet);
        colliders.push_back(bullet->SelfCollider());
    }
    Physics::IgnoreCollisions(colliders);
}

// Nothing is reserved: until the projectile is launched, the next call returns the same one.
Ref<BulletPresenter> BulletsPool::TryGetBullet() const {
    for (const Ref<BulletPresenter>& bullet : _bulletsPool) {
        if (bullet && !bullet->Object().IsActiveSelf()) return bullet;
    }
    return {};
}

void BulletsPool::Dispose() {
    // The list is emptied first, so a second call finds nothing to destroy.
    for (const Ref<BulletPresenter>& bullet : std::exchange(_bulletsPool, {})) {
        if (bullet) Destroy(bullet->Object());
    }
}

}  // namespace sandlark::world
