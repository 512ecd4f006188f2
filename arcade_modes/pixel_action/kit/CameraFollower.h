#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

/// Draws its object, the view's target, after a character: each second it makes up `lerpSpeed` times the gap.
class CameraFollower final : public Component {
public:
    void Describe(Fields& fields) override;

    float lerpSpeed = 5;

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _target;
    Vec2 _offset;
};

}  // namespace sandlark::arcade_modes::pixel_action
