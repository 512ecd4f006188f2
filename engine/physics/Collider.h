#pragma once

#include <vector>

#include "engine/art/Sprite.h"
#include "engine/base/Math.h"
#include "engine/physics/RigidBody.h"

namespace sandlark {

class SimShape;
class Geometry;

/// A shape that collides, or as a trigger only notices what overlaps it. It belongs to the nearest body at or above
/// its object, and without one stands still. Sizes are in the object's own units, so they scale and mirror with it.
class Collider : public Component {
public:
    ~Collider() override;
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// A contact has the geometric mean of the two frictions and the greater bounciness.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    /// A contact bounces only when the two meet faster than the lower of their two thresholds, in units a second.
    float BounceThreshold() const { return _bounceThreshold; }
    void SetBounceThreshold(float threshold);

    /// The nearest body at or above its object, or none.
    Ref<RigidBody> AttachedBody() const;
    /// The point itself when it is inside. Like `Bounds`, it also answers for a collider that is switched off.
    Vec2 ClosestPoint(Vec2 point) const;
    Rect Bounds() const;

protected:
    Collider();

    /// Sets a member that the shape depends on.
    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        ShapeChanged();
    }

private:
    friend class SimShape;

    /// Adds its shape, around its own origin.
    virtual void Trace(Geometry& geometry) const = 0;

    void ShapeChanged();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool _trigger = false;
    Vec2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;
    /// The solver's own, under which resting things settle instead of bouncing for ever.
    float _bounceThreshold = 1;

    std::unique_ptr<SimShape> _sim;
};

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// Takes the corners off, within the size, so that it does not catch on edges.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);

private:
    void Trace(Geometry& geometry) const override;

    Vec2 _size{1, 1};
    float _cornerRadius = 0;
};

/// A disc around the offset. An uneven scale counts with its greater part.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Trace(Geometry& geometry) const override;

    float _radius = 0.5f;
};

/// The areas within closed paths, which may be concave and run either way round; without paths, a sprite's outline.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    void Describe(Fields& fields) override;

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths);
    /// Takes the sprite's outline in place of any paths.
    void SetSprite(Sprite sprite);
    /// At most this many convex pieces for each path or outline, which then cover its concave parts a little; 0
    /// fills each exactly, with as many as it takes. Fewer pieces make fewer contacts to solve.
    int MaxPieces() const { return _pieces; }
    void SetMaxPieces(int pieces);

private:
    void Trace(Geometry& geometry) const override;

    std::vector<Path> _paths;
    Sprite _sprite;
    int _pieces = 0;
};

/// A line of a width through points: a quad along each segment and a disc at each point. Unlike a polygon's, its
/// shape stays whole where the line crosses itself.
class LineCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    float Width() const { return _width; }
    void SetWidth(float width);

private:
    void Trace(Geometry& geometry) const override;

    std::vector<Vec2> _points;
    float _width = 0.1f;
};

}  // namespace sandlark
