#pragma once

#include "engine/art/Sprite.h"
#include "engine/scene/Component.h"

namespace sandlark::core {

/// Makes an item wearable: the pictures that it puts on a ragdoll.
class Shmot final : public Component {
public:
    static constexpr int Hat = 0;
    static constexpr int Jacket = 1;

    void Describe(Fields& fields) override;

    /// `Hat` or `Jacket`; anything else dresses nothing.
    int Type() const { return _type; }
    const Sprite& SpriteHead() const { return _spriteHead; }
    const Sprite& SpriteChest() const { return _spriteChest; }
    const Sprite& SpriteAbdomed() const { return _spriteAbdomed; }

private:
    int _type = Hat;
    Sprite _spriteHead;
    Sprite _spriteChest;
    Sprite _spriteAbdomed;
};

}  // namespace sandlark::core
