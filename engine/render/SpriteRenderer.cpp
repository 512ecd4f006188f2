/*
 * Draws one sprite at its object's pose, mirrored through the sign of the scale. `Paint` and
 * `Bounds` share `LocalRect` and `Flipped`, so size and flips act alike in both. A tiled sprite
 * ignores the clip polygon.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/art/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace sandlark {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_sprite, _color, _flipX, _flipY, _size, _tiled, _textureOffset, _clip, _space);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!_sprite) return;
    const Sprite& shown = _marked ? _marked : _sprite;
    painter.SetPose(Flipped(Object().DrawPose()));
    if (_tiled) {
        painter.DrawTiled(shown, LocalRect(), shown.Bounds().Size(), _color, _textureOffset);
    } else if (!_clip.empty()) {
        painter.DrawPiece(shown, LocalRect(), _clip, _color);
    } else {
        painter.DrawSliced(shown, LocalRect(), _color, 1 / Sprite::PixelsPerUnit);
    }
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    _marked = {};
}

Vec2 SpriteRenderer::Size() const {
    const Vec2 own = _sprite.Bounds().Size();
    // Each axis falls back by itself: a set size of 3 by 0 on a sprite of 2 by 1 gives 3 by 1.
    return {_size.x == 0 ? own.x : _size.x, _size.y == 0 ? own.y : _size.y};
}

Rect SpriteRenderer::Bounds() const {
    return BoundsInWorld(LocalRect(), Flipped(Object().WorldPose()));
}

Rect SpriteRenderer::LocalRect() const {
    const Rect own = _sprite.Bounds();
    if (!_sprite || _size == Vec2()) return own;
    const Vec2 stretch = Size() / own.Size();
    // Scaling both corners keeps the pivot at the origin: -0.5 to 1.5, stretched to a width of 4,
    // becomes -1 to 3.
    return {own.min * stretch, own.max * stretch};
}

Pose SpriteRenderer::Flipped(Pose pose) const {
    pose.scale = pose.scale * Vec2{_flipX ? -1.f : 1.f, _flipY ? -1.f : 1.f};
    return pose;
}

}  // namespace sandlark
