#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Camera;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// The hand that shows the player where to press. Its object's position is the fingertip.
class HintHand final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows a thing in the world or an interface object, for as long as that exists.
    void SetTarget(Ref<SceneObject> target);
    void Deactivate() { _activeFollow = false; }

private:
    void OnLateUpdate() override;

    /// Tells where on the screen a thing in the world is.
    Ref<Camera> _camera;
    Ref<SceneObject> _target;
    bool _activeFollow = false;
};

}  // namespace sandlark::sandbox_screen
