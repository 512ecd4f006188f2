#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::arcade_modes::pixel_action {

/// Lifts the phase's own bottom bar, the chain, the switch and the offers, above building's bottom row while one of
/// its drawers is open, so that nothing lies over their tools, and lets it down again once they are all closed.
class BottomBarLift final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void LiftTo(float height);

    /// The drawers' sliding windows: one is open while it takes input and its screen is up.
    std::vector<Ref<CanvasGroup>> _drawers;
    /// Each is moved by its position alone, so that its layout and the banner's offset stay as they are.
    std::vector<Ref<SceneObject>> _lifted;
    /// In the screen's reference pixels.
    float _height = 0;
    float _duration = 0.3f;

    bool _isUp = false;
    float _lift = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
