#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/weapons/IWeapon.h"

namespace sandlark {
class DestructibleSprite;
class Sprite;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {

/// The places where a ragdoll wears a hat and a jacket.
class ShmotSettings final : public Component, public IWearer {
public:
    void Describe(Fields& fields) override;

    void SetHead(const core::Shmot& shmot);
    /// Dresses the abdomen too.
    void SetChest(const core::Shmot& shmot);
    void PutOn(Ref<core::Shmot> shmot) override;
    void TakeOff(const core::Shmot& shmot) override;

private:
    static void Dress(SceneObject& slot, const Sprite& sprite);
    void Dress(const core::Shmot& shmot);

    /// Each has a sprite renderer and a destructible sprite.
    Ref<SceneObject> _head;
    Ref<SceneObject> _chest;
    Ref<SceneObject> _abdomed;

    /// In the order in which they were put on.
    std::vector<Ref<core::Shmot>> _worn;
};

}  // namespace sandlark::world
