#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/art/Pixels.h"

namespace sandlark {

class Picture;
class Value;
struct ReadContext;
template <class T>
struct Codec;

/// The edges of a picture that do not stretch, in SVG pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

enum class Filter { Smooth, Point };

/// A cheap handle to a picture (docs/art.md). An empty one draws nothing and has no size.
class Sprite {
public:
    /// SVG pixels in a world unit.
    static constexpr float PixelsPerUnit = 100;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Picture> picture) : _picture(std::move(picture)) {}

    /// "items/Box", the piece "ragdolls/Cop#Head", or "items/Box+effects/cracks", which is the second stretched
    /// over the first and masked by it. Rasterises nothing. Whatever is wrong is an `AssetError`.
    static Sprite Load(const std::string& name);
    /// Its pivot is at the centre.
    static Sprite FromPixels(Pixels pixels, float pixelsPerUnit = PixelsPerUnit, Filter filter = Filter::Smooth);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// Around the pivot, in world units, y up.
    Rect Bounds() const;
    /// In SVG pixels: its natural size in the interface.
    Vec2 PixelSize() const { return Bounds().Size() * PixelsPerUnit; }
    SpriteBorder Border() const;
    /// The outer contour of its largest solid part: a simple counter-clockwise polygon of 3 to 24 points, often
    /// concave, in world units around the pivot. Traced at the first call.
    const std::vector<Vec2>& Outline() const;

    /// A new picture: this one with `mark` painted on where it is not transparent. `pose` places the mark.
    Sprite Marked(const Sprite& mark, const Pose& pose) const;

    /// For the renderer; not on an empty sprite.
    Picture& Source() const { return *_picture; }

private:
    std::shared_ptr<Picture> _picture;
};

/// A name as for `Sprite::Load`; "" is none.
template <>
struct Codec<Sprite> {
    static void Read(Sprite& field, const Value& value, const ReadContext&);
};

}  // namespace sandlark
