#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::world {

class Part;

/// Breaks a picture into shards at the moment that they are needed.
class ShardCutter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cuts the shards, sends them flying and raises the dust. They lie below the picture's object, and go with it.
    void Shatter();

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Part> _partTemplate;
    /// May be none.
    Ref<SceneObject> _dustTemplate;
    /// About how many shards it makes; fewer of a small picture.
    int _count = 9;
};

}  // namespace sandlark::world
