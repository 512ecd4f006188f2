#pragma once

#include <span>
#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Collider;
class SceneObject;
}  // namespace sandlark

namespace sandlark::world {

class BulletPresenter;

/// A gun's projectiles, all made at once. They ignore one another and the gun.
class BulletsPool {
public:
    /// Bursts that can be in the air together.
    static constexpr int Multiplier = 20;

    /// `count` is the size of a burst.
    BulletsPool(Ref<BulletPresenter> bulletPresenter, Ref<SceneObject> container, Ref<SceneObject> entityParent,
                std::span<const Ref<Collider>> weaponColliders, int count);

    /// The first idle one, or none.
    Ref<BulletPresenter> TryGetBullet() const;
    /// Destroys them all, those in the air too.
    void Dispose();

private:
    std::vector<Ref<BulletPresenter>> _bulletsPool;
};

}  // namespace sandlark::world
