/*
 * Keeps the settings of colliders and passes their changes on to the `SimShape` that each collider
 * owns. Setters go through `Change`, which skips equal values and otherwise invalidates that
 * shape; the component callbacks for enabling, pose, parent and layer reach it too. The concrete
 * classes add their own fields and a `Trace` that describes their outline to a `Geometry`.
 * `ClosestPoint` and `Bounds` are computed from the convex world pieces that the shape hands out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/sim/Simulation.h"
#include "engine/scene/Fields.h"

namespace sandlark {

Collider::Collider() : _sim(std::make_unique<SimShape>(*this)) {}
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    FIELDS(_trigger, _offset, _friction, _bounciness, _bounceThreshold);
}

void Collider::SetTrigger(bool trigger) {
    Change(_trigger, trigger);
}

void Collider::SetOffset(Vec2 offset) {
    Change(_offset, offset);
}

void Collider::SetFriction(float friction) {
    Change(_friction, friction);
}

void Collider::SetBounciness(float bounciness) {
    Change(_bounciness, bounciness);
}

void Collider::SetBounceThreshold(float threshold) {
    Change(_bounceThreshold, threshold);
}

Ref<RigidBody> Collider::AttachedBody() const {
    return SimBody::Above(Object());
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // The object's position is the answer when the point is unusable or the collider has no
    // pieces.
    Vec2 closest = Object().Position();
    if (!Accept(*this, point, "point")) return closest;
    // A disc of radius 0 stands for the point. The pieces are already in world space, so neither
    // side needs a transform.
    const Convex dot = Convex::Disc(point, 0);
    float least = INFINITY;
    for (const Convex& piece : _sim->WorldPieces()) {
        const b2DistanceOutput gap = Gap(piece.Proxy(), NoTransform, dot.Proxy(), NoTransform);
        if (gap.distance == 0) return point;
        if (gap.distance < least) {
            least = gap.distance;
            closest = FromB2(gap.pointA);
        }
    }
    return closest;
}

Rect Collider::Bounds() const {
    const std::vector<Convex> pieces = _sim->WorldPieces();
    // `front` needs at least one piece; without any, the bounds shrink to the object's position.
    if (pieces.empty()) return {Object().Position(), Object().Position()};
    Rect bounds = pieces.front().Bounds();
    for (const Convex& piece : pieces) bounds = Union(bounds, piece.Bounds());
    return bounds;
}

void Collider::ShapeChanged() {
    _sim->Invalidate();
}

void Collider::OnEnable() {
    _sim->Enable();
    WatchPose();
}

void Collider::OnDisable() {
    _sim->Remove();
}

void Collider::OnDestroy() {
    // The touches are looked up by `_sim`, so this has to happen before the destructor frees it.
    SystemOf<Simulation>().touches.EndAllOf(*_sim);
}

void Collider::OnPoseChanged() {
    _sim->PoseChanged();
}

void Collider::OnParentChanged() {
    _sim->PlaceChanged();
}

void Collider::OnLayerChanged() {
    _sim->Invalidate();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_size, _cornerRadius);
}

void BoxCollider::SetSize(Vec2 size) {
    Change(_size, size);
}

void BoxCollider::SetCornerRadius(float radius) {
    Change(_cornerRadius, radius);
}

void BoxCollider::Trace(Geometry& geometry) const {
    geometry.AddBox(_size, _cornerRadius);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_radius);
}

void CircleCollider::SetRadius(float radius) {
    Change(_radius, radius);
}

void CircleCollider::Trace(Geometry& geometry) const {
    geometry.AddCircle(_radius);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_paths, _sprite, _pieces);
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    Change(_paths, std::move(paths));
}

void PolygonCollider::SetSprite(Sprite sprite) {
    // Paths win over a sprite in `Trace`, so they have to be cleared for the outline to count.
    SetPaths({});
    Change(_sprite, std::move(sprite));
}

void PolygonCollider::SetMaxPieces(int pieces) {
    Change(_pieces, pieces);
}

void PolygonCollider::Trace(Geometry& geometry) const {
    // A negative count becomes 0, an exact fill; cast directly, -1 would turn into the largest
    // `size_t`.
    const auto pieces = size_t(std::max(_pieces, 0));
    for (const Path& path : _paths) geometry.AddPath(path, pieces);
    if (_paths.empty() && _sprite) geometry.AddOutline(_sprite, pieces);
}

void LineCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(_points, _width);
}

void LineCollider::SetPoints(std::vector<Vec2> points) {
    Change(_points, std::move(points));
}

void LineCollider::SetWidth(float width) {
    Change(_width, width);
}

void LineCollider::Trace(Geometry& geometry) const {
    geometry.AddLine(_points, _width);
}

}  // namespace sandlark
