/*
 * Turns a collider into fixtures, one for each convex piece, on its rigid body's solver body or on
 * a static one of its own. `Sync` looks for the body above and the collider's place on it, and
 * rebuilds only if these or the shape have changed. Removing and building also tell the
 * simulation's lists, the body's mass and sleeping neighbours. The rest decides which colliders
 * ignore each other and which components hear of their touches.
 */
#include "engine/physics/sim/SimShape.h"

#include <algorithm>

#include "engine/physics/sim/Simulation.h"

namespace sandlark {
namespace {

// Built up from the local poses, so that it does not change by rounding while the body moves.
Pose PlaceOn(const SceneObject& carrier, const SceneObject& object) {
    // The carrier's position and rotation belong to the solver body; its scale does not, and must
    // go into the shape. The carrier has to be the object or one above it, or the recursion would
    // run past the root.
    if (&object == &carrier) return Pose::Of({}, 0, carrier.WorldPose().scale);
    return PlaceOn(carrier, *object.Parent()).Then(object.LocalPose());
}

// The place compared with is that of the last build, so slow drift adds up and does lead to a
// rebuild in the end.
bool IsSamePlace(const Pose& a, const Pose& b) {
    return Distance(a.position, b.position) + Distance(a.direction, b.direction) + Distance(a.scale, b.scale) < 1e-5f;
}

}  // namespace

std::vector<Convex> SimShape::WorldPieces() const {
    return Trace(_owner.Object().WorldPose());
}

std::vector<Convex> SimShape::Trace(const Pose& pose) const {
    Geometry geometry(pose.Then(Pose::Of(_owner._offset, 0)));
    _owner.Trace(geometry);
    return geometry.Take();
}

// `_simulation` comes first, as `Invalidate` queues the shape there.
void SimShape::Enable() {
    _simulation = &SystemOf<Simulation>();
    _serial = _simulation->NextNumber();
    Invalidate();
}

void SimShape::Invalidate() {
    // Set even if the shape is queued already: a sync asked for by `PlaceChanged` alone could keep
    // the old fixtures.
    _mustRebuild = true;
    PlaceChanged();
}

void SimShape::PlaceChanged() {
    if (_owner.IsLive() && !std::exchange(_stale, true)) _simulation->staleShapes.emplace_back(this);
}

// The step moves a collider only together with its body.
void SimShape::PoseChanged() {
    if (!_simulation->placing) PlaceChanged();
}

void SimShape::Remove() {
    if (!_carrier) return;
    if (_carrier->GetType() != b2_dynamicBody) _simulation->FixedChanged();
    // Uses the layer stored by `Build`, so the shape is found in the list it was put in even if
    // its object has changed layer since.
    _simulation->RemoveShape(*this);
    for (b2Fixture* fixture : _fixtures) _carrier->DestroyFixture(fixture);
    _fixtures.clear();
    // A carrier without a `SimBody` was made for this collider alone and goes with it.
    if (SimBody* body = SimBody::Of(*_carrier)) {
        body->InvalidateMass();
    } else {
        _simulation->World().DestroyBody(_carrier);
    }
    _carrier = nullptr;
}

void SimShape::Sync() {
    _stale = false;
    if (!_owner.IsLive()) return;
    const SceneObject& object = _owner.Object();
    const Ref<RigidBody> attached = SimBody::Above(object);
    const Pose place = PlaceOn(attached ? attached->Object() : object, object);
    if (!_carrier || _mustRebuild || attached != _attached || !IsSamePlace(place, _place)) {
        Remove();
        _mustRebuild = false;
        _attached = attached;
        _place = place;
        Build(attached ? &SimBody::Of(*attached) : nullptr);
    } else if (!attached && Accept(_owner, object.WorldPose(), "pose")) {
        // Without a body the place holds nothing but the scale, so moving or turning the collider
        // ends up here and costs no rebuild.
        _simulation->Teleport(*_carrier, object.WorldPose());
    }
}

void SimShape::Build(SimBody* body) {
    // The body is not in the solver yet. When it gets there, `SimBody::Create` queues its
    // colliders again.
    if (body && !body->Solid()) return;
    const Pose& pose = _owner.Object().WorldPose();
    _pieces = Trace(_place);
    if (_pieces.empty() || !(body || IsSane(pose))) {
        // Warns once in the collider's lifetime, not at every attempt.
        if (!std::exchange(_warned, true)) WarnOfUnusable(_owner, "shape");
        return;
    }
    _layer = _owner.Object().Layer();
    // A copy: `Meets` goes by it until the next rebuild.
    _meets = Layers::CollisionMask(_layer);

    b2BodyDef standing;
    standing.position = ToB2(pose.position);
    standing.angle = Radians(pose.rotation);
    // A body definition is static unless told otherwise.
    _carrier = body ? body->Solid() : _simulation->World().CreateBody(&standing);

    b2FixtureDef definition;
    definition.isSensor = _owner._trigger;
    definition.friction = NonNegative(_owner._friction);
    definition.restitution = Clamp01(NonNegative(_owner._bounciness));
    definition.restitutionThreshold = NonNegative(_owner._bounceThreshold);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Rect bounds = _pieces.front().Bounds();
    for (const Convex& piece : _pieces) {
        _fixtures.push_back(piece.AttachTo(*_carrier, definition));
        // Bodies asleep nearby would not notice the new piece.
        _simulation->WakeAround(*_fixtures.back());
        bounds = Union(bounds, piece.Bounds());
    }
    // Taken from the bounds of all pieces together, on the carrier: 4 by 1 gives 0.5.
    _thickness = std::min(bounds.Size().x, bounds.Size().y) / 2;
    _simulation->AddShape(*this);
    if (_carrier->GetType() != b2_dynamicBody) _simulation->FixedChanged();
    if (body) body->InvalidateMass();
}

// Every collider in the group gets the numbers of the whole group, so any two ignore each other
// from both sides. Null entries are skipped.
void SimShape::Ignore(std::span<const Ref<Collider>> colliders, bool ignore) {
    std::vector<SimShape*> shapes;
    std::vector<uint32_t> ids;
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        SimShape& shape = *shapes.emplace_back(&Of(*collider));
        if (!shape._id) shape._id = SystemOf<Simulation>().NextNumber();
        ids.push_back(shape._id);
    }
    // The set operations and the binary search need sorted numbers, and a collider may be listed
    // twice. `_ignored` {1, 3} with {3, 5} becomes {1, 3, 5}; taking {3, 5} off again leaves {1}.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    std::vector<uint32_t> next;
    for (SimShape* shape : shapes) {
        next.clear();
        if (ignore) {
            std::ranges::set_union(shape->_ignored, ids, std::back_inserter(next));
        } else {
            std::ranges::set_difference(shape->_ignored, ids, std::back_inserter(next));
        }
        if (next == shape->_ignored) continue;
        shape->_ignored = next;
        // Contacts are filtered as they arise, so new fixtures make the change count for pairs
        // already touching. Unchanged shapes are spared this.
        shape->Invalidate();
    }
}

bool SimShape::Ignores(const SimShape& other) const {
    // The list is sorted, so its ends rule out numbers beyond them without a search.
    if (_ignored.empty() || other._id < _ignored.front() || other._id > _ignored.back()) return false;
    return std::ranges::binary_search(_ignored, other._id);
}

// Cheap enough to ask often: a removal changes the count, and a removal made up for by an addition
// at the back changes the newest.
bool SimShape::Roster::Update(const SceneObject* object) {
    const size_t now = object ? object->Components().size() : 0;
    Component* newest = now ? object->Components().back().get() : nullptr;
    if (now == count && newest == last.Get()) return false;
    count = now;
    last = newest;
    return true;
}

const std::vector<SimShape::Listener>& SimShape::Listeners() {
    const SceneObject* own = &_owner.Object();
    // Null if the body is on the collider's own object, whose listeners would otherwise be listed
    // twice.
    const SceneObject* above = _attached && &_attached->Object() != own ? &_attached->Object() : nullptr;
    // Updated apart from the condition below, so that both rosters are brought up to date
    // whichever has changed.
    const bool ownChanged = _ownRoster.Update(own);
    if (!_bodyRoster.Update(above) && !ownChanged) return _listeners;
    _listeners.clear();
    for (const SceneObject* object : {own, above}) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (auto* handlers = dynamic_cast<IPhysicsListener*>(component.get())) {
                _listeners.push_back({*component, handlers});
            }
        }
    }
    return _listeners;
}

}  // namespace sandlark
