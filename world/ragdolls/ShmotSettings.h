#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class DestructibleSprite;
class Sprite;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::core {
class Shmot;
}

namespace sandlark::world {

/// The places where a ragdoll wears a hat and a jacket.
class ShmotSettings final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetHead(const core::Shmot& shmot);
    /// Dresses the abdomen too.
    void SetChest(const core::Shmot& shmot);

private:
    static void Dress(SceneObject& slot, const Sprite& sprite);

    /// Each has a sprite renderer and a destructible sprite.
    Ref<SceneObject> _head;
    Ref<SceneObject> _chest;
    Ref<SceneObject> _abdomed;
};

}  // namespace sandlark::world
