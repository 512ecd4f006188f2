#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

/// What an image and a text have in common: they fill their object's rectangle in a colour.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }
    /// Whether a pick finds it. An object with a control or a scroll area is found in any case.
    bool IsRayTarget() const { return _rayTarget; }
    void SetRayTarget(bool target) { _rayTarget = target; }

private:
    Color _color;
    bool _rayTarget = false;
};

}  // namespace sandlark
