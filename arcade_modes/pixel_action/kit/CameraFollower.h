#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class VirtualCamera;
}

namespace sandlark::arcade_modes::pixel_action {

/// Draws its object, the view's target, after a character: each second it makes up `lerpSpeed` times the gap. While
/// it is on, its view leads; switched off, it hands the picture over to another view, which starts where it was.
class CameraFollower final : public Component {
public:
    void Describe(Fields& fields) override;

    float lerpSpeed = 5;

    static constexpr int LeadPriority = 20;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<SceneObject> _target;
    Vec2 _offset;
    Ref<VirtualCamera> _view;
    Ref<VirtualCamera> _handOver;
};

}  // namespace sandlark::arcade_modes::pixel_action
