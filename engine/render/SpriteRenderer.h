#pragma once

#include "engine/art/Sprite.h"
#include "engine/render/Drawable.h"

namespace sandlark {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    const Sprite& GetSprite() const { return _sprite; }
    /// Drops any marks.
    void SetSprite(Sprite sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// In local units. Setting it stretches the sprite around its pivot (but for its border), or repeats it if
    /// `tiled`; 0 keeps the sprite's own width or height.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    /// For a tiled one, in tiles: how far the picture slides within its repeats, a growing x to the left and a
    /// growing y down. Only the fractions count.
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }
    /// Shows only what lies within a convex polygon of at most 16 local points; an empty one shows all.
    void SetClip(std::vector<Vec2> polygon) { _clip = std::move(polygon); }

    /// The upright world rectangle around the sprite.
    Rect Bounds() const;

private:
    friend class DestructibleSprite;

    /// What the sprite covers before it is flipped, in local units.
    Rect LocalRect() const;
    Pose Flipped(Pose pose) const;

    Sprite _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    Vec2 _size;
    bool _tiled = false;
    Vec2 _textureOffset;
    std::vector<Vec2> _clip;
    /// Shown instead of `_sprite` once it has been stamped.
    Sprite _marked;
};

}  // namespace sandlark
