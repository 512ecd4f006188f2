#pragma once

#include "engine/art/Sprite.h"
#include "engine/render/Drawable.h"

namespace sandlark {

/// Draws a line through points: a plain stroke, or a sprite stretched along each segment.
class LineRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    int PositionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int count) { _points.resize(count); }
    Vec2 Position(int index) const { return _points.at(index); }
    void SetPosition(int index, Vec2 point) { _points.at(index) = point; }
    /// Whether the points are in the world rather than local to the object.
    bool UsesWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    /// In world units, whatever the object's scale.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A plain stroke's edge of another colour, in world units on either side.
    float Outline() const { return _outline; }

private:
    std::vector<Vec2> _points;
    bool _worldSpace = true;
    float _width = 0.05f;
    Color _color;
    Sprite _sprite;
    bool _roundCaps = true;
    float _outline = 0;
    Color _outlineColor = {0.149f, 0.129f, 0.22f, 1};
};

}  // namespace sandlark
