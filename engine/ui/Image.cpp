/*
 * Paints a sprite or a plain colour into a rectangle, which is cut down first to the sprite's
 * shape, if asked, and then to the filled share.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace sandlark {
namespace {

// A 100 by 50 area and a 1 by 1 shape give half sizes of min(100, 50) / 2 = 25, so a centred 50 by
// 50 square.
Rect FitInto(Rect area, Vec2 shape) {
    const Vec2 half = shape * std::min(area.Size().x / shape.x, area.Size().y / shape.y) / 2;
    return {area.Center() - half, area.Center() + half};
}

Rect FilledPart(Rect area, FillFrom from, float amount) {
    const Vec2 empty = area.Size() * (1 - amount);
    if (from == FillFrom::Right) return {area.min + Vec2{empty.x, 0}, area.max};
    if (from == FillFrom::Top) return {area.min + Vec2{0, empty.y}, area.max};
    return {area.min, area.max - (from == FillFrom::Bottom ? Vec2{0, empty.y} : Vec2{empty.x, 0})};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(_sprite, _keepAspect, _borderScale, _fillAmount, _fillFrom);
}

void Image::Paint(Painter& painter, Rect area, Color inherited) const {
    const Color color = Tint() * inherited;
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (!_sprite) return painter.DrawRect(FilledPart(area, _fillFrom, _fillAmount), color);
    if (_keepAspect) area = FitInto(area, _sprite.PixelSize());
    // The fill is a share of the fitted area, not of the one passed in.
    if (_fillAmount < 1) return painter.DrawFilled(_sprite, area, color, _fillFrom, _fillAmount, _borderScale);
    painter.DrawSliced(_sprite, area, color, _borderScale);
}

}  // namespace sandlark
