#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

/// The rectangle of an interface object, tied to its parent's. An object without one shares its parent's.
/// Layout moves the object by as much as its place moves, so whatever code does to its position stays.
class UiRect final : public Component {
public:
    /// Fractions of the parent, from its bottom left. Where the two differ on an axis the rectangle stretches
    /// between them; where they are equal, the same fraction of the rectangle sits on that point.
    struct Anchors {
        Vec2 min{0.5f, 0.5f};
        Vec2 max{0.5f, 0.5f};
    };

    /// Room kept clear along the edges of a rectangle.
    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        Rect Inset(Rect outer) const { return {outer.min + Vec2{left, bottom}, outer.max - Vec2{right, top}}; }
    };

    void Describe(Fields& fields) override;

    /// The rectangle of any interface object, in its own coordinates.
    static Rect AreaOf(const SceneObject& object);
    /// Fits whatever lies below the object to its rectangle.
    static void LayOutChildren(const SceneObject& object);

    /// In the object's own coordinates, whose origin is the pivot.
    Rect Area() const { return {-_laidOutSize * _pivot, _laidOutSize * (Vec2{1, 1} - _pivot)}; }
    Vec2 Size() const { return _laidOutSize; }
    /// Has no effect along an axis on which it stretches.
    void SetSize(Vec2 size);
    void SetAnchors(Anchors anchors);

    /// How far it is from where its anchors alone would put it.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

private:
    friend class GridLayout;
    friend class UiSystem;

    void OnLoaded() override { LayOut(); }
    void OnParentChanged() override;

    /// Where the anchors or the grid put it, in the parent's coordinates.
    Rect Place() const;
    void LayOut();

    Anchors _anchor;
    Margins _margin;
    Vec2 _size{100, 100};
    Vec2 _offset;
    Vec2 _pivot{0.5f, 0.5f};

    /// The share of the local position that layout has put there. A clone takes it along with the position.
    Vec2 _placed;
    Vec2 _laidOutSize;
    std::optional<Rect> _cell;
};

template <class T>
struct Codec;
struct ReadContext;
class Value;

/// A name such as "TopLeft" or "Fill", a point [x, y], or [minX, minY, maxX, maxY].
template <>
struct Codec<UiRect::Anchors> {
    static void Read(UiRect::Anchors& field, const Value& value, const ReadContext&);
};

/// One number, [horizontal, vertical], or [left, top, right, bottom].
template <>
struct Codec<UiRect::Margins> {
    static void Read(UiRect::Margins& field, const Value& value, const ReadContext&);
};

}  // namespace sandlark
