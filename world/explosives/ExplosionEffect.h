#pragma once

#include "engine/scene/Component.h"

namespace sandlark::world {

/// The look of a blast: an object that stays hidden until then.
class ExplosionEffect {
public:
    static constexpr float ScaleFactor = 2;

    void Describe(Fields& fields);
    /// Shows it upright, however its parent lies. Its size is its own.
    void Play(float radius);

private:
    Ref<SceneObject> _effectObject;
};

}  // namespace sandlark::world
