#pragma once

#include <vector>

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
    /// Over whatever is worn in its place; one that is neither a hat nor a jacket is not seen.
    void PutOn(Ref<core::Shmot> shmot);
    /// Shows again what it was put on over, or nothing.
    void TakeOff(const core::Shmot& shmot);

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
