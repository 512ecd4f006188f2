/*
 * Turns the solver's contacts and separate overlap tests into enter, stay and exit calls for the
 * listeners on both sides. The solver's callbacks keep `_touching` up to date; `FindContacts` adds
 * the pairs of kinematic bodies to a copy of it, while `FindOverlaps` tests the pieces of
 * triggers. Both fill the shared `_found`, sort it by key and pass it to `Compare`, which sets it
 * against the list of the step before and queues calls. Listeners hear of these when `Deliver`
 * runs, after the finding; `EndAllOf` goes past the queue and tells its exits at once.
 */
#include "engine/physics/sim/Touches.h"

#include <algorithm>

#include "engine/physics/sim/Simulation.h"

namespace sandlark {

Touches::Pair Touches::Pair::Of(SimShape& a, SimShape& b, b2Contact* contact) {
    // The lower serial goes into the upper half, so the order of the two doesn't matter: 3 and 7
    // give 3 << 32 | 7 either way. Serials must fit in 32 bits, or the halves would run into each
    // other.
    const uint64_t low = std::min(a.Serial(), b.Serial());
    return {low << 32 | std::max(a.Serial(), b.Serial()), a, b, contact};
}

template <class OnPair>
void Touches::Compare(std::vector<Pair>& known, Kind exit, OnPair&& onPair) {
    // Shapes with several fixtures can give the same pair many times. The first of equals stays,
    // and `unique` finds them only because the list is sorted.
    _found.erase(std::ranges::unique(_found, {}, &Pair::key).begin(), _found.end());
    // The cursor never goes back, so one pass over both lists is enough, but both must be sorted
    // by key. With 2 and 5 known and 5 and 9 found, 2 is an exit, 5 goes on and 9 is new.
    const auto holds = [](const std::vector<Pair>& pairs, size_t& cursor, uint64_t key) {
        while (cursor < pairs.size() && pairs[cursor].key < key) ++cursor;
        return cursor < pairs.size() && pairs[cursor].key == key;
    };
    for (size_t cursor = 0; const Pair& pair : known) {
        if (!holds(_found, cursor, pair.key)) _calls.push_back({exit, pair.a, pair.b});
    }
    for (size_t cursor = 0; const Pair& pair : _found) onPair(pair, !holds(known, cursor, pair.key));
    // This comes after `onPair` has run, as the loop above still needs the old list to tell which
    // pairs are new. The swap also keeps the memory of both lists in use.
    known.swap(_found);
    _found.clear();
}

void Touches::BeginContact(b2Contact* contact) {
    const Pair pair = Pair::Of(SimShape::Of(*contact->GetFixtureA()), SimShape::Of(*contact->GetFixtureB()), contact);
    // Inserting in order keeps the list sorted; a further contact of the same two shapes goes
    // behind those that began earlier.
    _touching.insert(std::ranges::upper_bound(_touching, pair.key, {}, &Pair::key), pair);
}

void Touches::EndContact(b2Contact* contact) {
    // Looked up by contact and not by key, since two shapes can have several contacts under one
    // key and the others must stay.
    const auto ended = std::ranges::find(_touching, contact, &Pair::contact);
    if (ended != _touching.end()) _touching.erase(ended);
}

void Touches::FindContacts(const Simulation& simulation, const std::vector<SimBody*>& kinematicTouchers) {
    // A copy, because `_touching` must live on for as long as the solver's contacts do, while
    // `Compare` uses up `_found`.
    _found.assign(_touching.begin(), _touching.end());
    for (const SimBody* body : kinematicTouchers) FindKinematicContacts(simulation, *body);
    std::ranges::sort(_found, {}, &Pair::key);
    Compare(_contacts, Kind::CollisionExit, [&](const Pair& pair, bool isNew) {
        if (isNew) {
            // The contact or fixtures of a pair are read here, in the step that found it. Pairs
            // kept in `_contacts` for the next step serve only by their key and shapes, so
            // pointers that have gone stale there do no harm.
            _calls.push_back(Arrival(pair, Kind::CollisionEnter));
        } else if (WantsContactStay(*pair.a) || WantsContactStay(*pair.b)) {
            _calls.push_back(Arrival(pair, Kind::CollisionStay));
        }
    });
}

namespace {

/// Where two solid fixtures that the solver leaves alone meet, as it would see them; no points when they don't.
b2Manifold Meeting(b2Fixture& a, const b2Transform& placeOfA, b2Fixture& b, const b2Transform& placeOfB) {
    b2Manifold met;
    // No branch below takes a circle as `a` with a polygon as `b`; this zero is then the answer,
    // so callers must swap the two first. Whatever isn't a circle is read as a polygon.
    met.pointCount = 0;
    const auto circle = [](b2Fixture& fixture) { return static_cast<b2CircleShape*>(fixture.GetShape()); };
    const auto polygon = [](b2Fixture& fixture) { return static_cast<b2PolygonShape*>(fixture.GetShape()); };
    const bool aIsCircle = a.GetType() == b2Shape::e_circle;
    const bool bIsCircle = b.GetType() == b2Shape::e_circle;
    if (aIsCircle && bIsCircle) {
        b2CollideCircles(&met, circle(a), placeOfA, circle(b), placeOfB);
    } else if (!aIsCircle && bIsCircle) {
        b2CollidePolygonAndCircle(&met, polygon(a), placeOfA, circle(b), placeOfB);
    } else if (!aIsCircle) {
        b2CollidePolygons(&met, polygon(a), placeOfA, polygon(b), placeOfB);
    }
    return met;
}

}  // namespace

// The body's solid pieces against those of static and kinematic bodies near them; a dynamic body's contacts are the
// solver's.
void Touches::FindKinematicContacts(const Simulation& simulation, const SimBody& body) {
    b2Body& solid = *body.Solid();
    for (b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        SimShape& shape = SimShape::Of(*fixture);
        const b2AABB& box = fixture->GetAABB(0);
        simulation.ForEachFixtureNear(
            {FromB2(box.lowerBound), FromB2(box.upperBound)}, shape.LayersMet(), [&](b2Fixture& other) {
                b2Body& carrier = *other.GetBody();
                if (&carrier == &solid || other.IsSensor()) return;
                if (carrier.GetType() == b2_dynamicBody) return;
                if (!b2TestOverlap(box, other.GetAABB(0))) return;
                SimShape& otherShape = SimShape::Of(other);
                if (!shape.Meets(otherShape)) return;
                // A circle against a polygon is met from the polygon's side.
                const bool swap = fixture->GetType() == b2Shape::e_circle && other.GetType() != b2Shape::e_circle;
                b2Fixture& a = swap ? other : *fixture;
                b2Fixture& b = swap ? *fixture : other;
                const b2Manifold met = Meeting(a, a.GetBody()->GetTransform(), b, b.GetBody()->GetTransform());
                if (met.pointCount == 0) return;
                // The shapes follow the order of the fixtures after the swap, so that `a` and
                // `fixtureA` stay on the same side. The key is the same in either order, so two
                // kinematic bodies that find each other still make one pair.
                Pair pair = Pair::Of(SimShape::Of(a), SimShape::Of(b));
                pair.fixtureA = &a;
                pair.fixtureB = &b;
                _found.push_back(pair);
            });
    }
}

Touches::Call Touches::Arrival(const Pair& pair, Kind kind) {
    b2Fixture& a = pair.contact ? *pair.contact->GetFixtureA() : *pair.fixtureA;
    b2Fixture& b = pair.contact ? *pair.contact->GetFixtureB() : *pair.fixtureB;
    const auto start = [](b2Body& body) {
        const SimBody* sim = SimBody::Of(body);
        // A body without a `SimBody` counts as standing where it is, with no velocity.
        return sim ? std::pair(sim->StartTransform(), sim->StartVelocity()) : std::pair(body.GetTransform(), Vec2());
    };
    auto [placeOfA, velocityOfA] = start(*a.GetBody());
    auto [placeOfB, velocityOfB] = start(*b.GetBody());
    b2Manifold manifold;
    if (pair.contact) {
        manifold = *pair.contact->GetManifold();
    } else {
        // Found where they are now, which is where they are seen to meet.
        placeOfA = a.GetBody()->GetTransform();
        placeOfB = b.GetBody()->GetTransform();
        manifold = Meeting(a, placeOfA, b, placeOfB);
    }
    b2WorldManifold met;
    met.Initialize(&manifold, placeOfA, a.GetShape()->m_radius, placeOfB, b.GetShape()->m_radius);
    // The solver's normal points from A to B; turned round, it points towards `a`, the side that
    // is told first. Of two points of contact, the first stands for both.
    return {kind, pair.a, pair.b, FromB2(met.points[0]), -FromB2(met.normal), velocityOfA, velocityOfB};
}

void Touches::FindOverlaps(const Simulation& simulation, const std::vector<SimShape*>& triggers) {
    for (SimShape* trigger : triggers) {
        const std::vector<Convex>& pieces = trigger->Pieces();
        if (pieces.empty()) continue;
        const bool isHeard = !trigger->Listeners().empty();
        b2Body* carrier = trigger->Carrier();
        const b2Transform& place = carrier->GetTransform();
        // A fast one looks at the whole way that it went in the step.
        const SimBody* body = SimBody::Of(*carrier);
        // With a thickness of 0.2, a move of 0.5 in the step is swept, while one of 0.1 is tested
        // only where it ended.
        const bool isSwept =
            body && body->Owner().Continuous() && b2Distance(body->StartTransform().p, place.p) > trigger->Thickness();
        // One look into the index for the whole trigger, whose pieces lie side by side.
        _boxes.clear();
        // An inside-out box, so that the first `Combine` yields just the box of the first piece.
        b2AABB whole = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
        for (const Convex& piece : pieces) {
            const Rect bounds =
                isSwept ? Union(piece.Bounds(place), piece.Bounds(body->StartTransform())) : piece.Bounds(place);
            _boxes.push_back({ToB2(bounds.min), ToB2(bounds.max)});
            whole.Combine(_boxes.back());
        }
        simulation.ForEachFixtureNear(
            {FromB2(whole.lowerBound), FromB2(whole.upperBound)}, trigger->LayersMet(), [&](b2Fixture& fixture) {
                if (fixture.GetBody() == carrier || !b2TestOverlap(whole, fixture.GetAABB(0))) return;
                SimShape& other = SimShape::Of(fixture);
                // Two triggers find each other: once is enough.
                if (fixture.IsSensor() && other.Serial() < trigger->Serial()) return;
                // A pair that nobody listens to on either side is dropped before the costlier
                // distance tests.
                if (!trigger->Meets(other) || (!isHeard && other.Listeners().empty())) return;
                const b2Transform& otherPlace = fixture.GetBody()->GetTransform();
                const b2DistanceProxy otherProxy = ProxyOf(fixture);
                for (size_t index = 0; index < pieces.size(); ++index) {
                    if (!b2TestOverlap(_boxes[index], fixture.GetAABB(0))) continue;
                    // A distance of 0 means that they overlap now; the way there is looked at only
                    // when they ended the step apart.
                    if (Gap(pieces[index].Proxy(), place, otherProxy, otherPlace).distance == 0 ||
                        (isSwept && MetOnTheWay(pieces[index], *carrier, fixture))) {
                        // One piece that meets is enough for this fixture. Other fixtures of the
                        // same shape may add the pair again, and `Compare` drops the repeats.
                        _found.push_back(Pair::Of(*trigger, other));
                        return;
                    }
                }
            });
    }
    std::ranges::sort(_found, {}, &Pair::key);
    Compare(_overlaps, Kind::TriggerExit, [&](const Pair& pair, bool isNew) {
        // An overlap that goes on is queued only if a listener on either side wants to hear of it,
        // so resting pairs cost no calls.
        if (isNew || WantsStay(*pair.a) || WantsStay(*pair.b)) {
            _calls.push_back({isNew ? Kind::TriggerEnter : Kind::TriggerStay, pair.a, pair.b});
        }
    });
}

bool Touches::MetOnTheWay(const Convex& piece, b2Body& carrier, b2Fixture& fixture) {
    b2TOIInput input;
    input.proxyA = piece.Proxy();
    input.proxyB = ProxyOf(fixture);
    // Both move along their sweeps, so it is their motion relative to each other that counts: two
    // that travel side by side don't meet. A search that the solver reports as failed counts as no
    // meeting.
    input.sweepA = SimBody::SweepOf(carrier);
    input.sweepB = SimBody::SweepOf(*fixture.GetBody());
    input.tMax = 1;
    b2TOIOutput impact;
    b2TimeOfImpact(&impact, &input);
    return impact.state == b2TOIOutput::e_overlapped || impact.state == b2TOIOutput::e_touching;
}

bool Touches::WantsStay(SimShape& shape) {
    return std::ranges::any_of(shape.Listeners(), [](const auto& listener) { return listener.handlers->_wantsStay; });
}

bool Touches::WantsContactStay(SimShape& shape) {
    return std::ranges::any_of(shape.Listeners(),
                               [](const auto& listener) { return listener.handlers->_wantsContactStay; });
}

// Triggers come first, so that a zone around something can catch a thing before it counts as a blow.
void Touches::Deliver() {
    // Two passes over one queue, each in the order of queuing, so that among contacts, as among
    // triggers, exits come before entries and stays.
    for (const bool contacts : {false, true}) {
        for (const Call& call : _calls) {
            const bool isContact = call.kind == Kind::CollisionEnter || call.kind == Kind::CollisionStay ||
                                   call.kind == Kind::CollisionExit;
            if (contacts == isContact) Deliver(call);
        }
    }
    _calls.clear();
}

void Touches::EndAllOf(const SimShape& shape) {
    // A list of its own, apart from `_calls`: a handler may lead here while `Deliver` is still
    // walking the queue, which must not change under it.
    std::vector<Call> exits;
    for (const auto& [pairs, kind] : {std::pair(&_contacts, Kind::CollisionExit), {&_overlaps, Kind::TriggerExit}}) {
        // The pairs leave the lists before anyone is told, so the next `Compare` won't report the
        // same exits again.
        std::erase_if(*pairs, [&, exit = kind](const Pair& pair) {
            const bool involved = pair.a.Get() == &shape || pair.b.Get() == &shape;
            if (involved) exits.push_back({exit, pair.a, pair.b});
            return involved;
        });
    }
    for (const Call& call : exits) Deliver(call);
}

// Both sides hear of it even when the first switches its collider off, as a bullet does. A collider that an
// earlier call has switched off is spent, and meets nothing more; nor does a pair that it has had ignored.
void Touches::Deliver(const Call& call) {
    if (!call.a || !call.b) return;
    const bool isExit = call.kind == Kind::CollisionExit || call.kind == Kind::TriggerExit;
    // Exits skip these checks, so that a listener that heard an entry also hears the end when a
    // collider is switched off or the pair is ignored.
    if (!isExit && (!call.a->Owner().IsLive() || !call.b->Owner().IsLive() || call.a->Ignores(*call.b))) return;
    Tell(call);
    // The other side gets the mirror image: the same point, the normal reversed and the velocities
    // exchanged.
    Tell({call.kind, call.b, call.a, call.point, -call.normal, call.velocityOfB, call.velocityOfA});
}

void Touches::Tell(const Call& call) {
    const std::vector<SimShape::Listener>& listeners = call.a->Listeners();
    if (listeners.empty()) return;
    Collider& other = call.b->Owner();
    const Collision collision{call.a->Owner(), other,       call.a->Body(),   call.b->Body(),
                              call.point,      call.normal, call.velocityOfA, call.velocityOfB};
    // Walks by index and reads the size afresh each time, so a handler that adds a listener, and
    // so makes the vector move, doesn't break the loop.
    for (size_t index = 0; index < listeners.size(); ++index) {
        const Component* component = listeners[index].component.Get();
        // Asked anew for each listener, as the handler before it may have destroyed or switched
        // off this component.
        if (!component || !component->IsLive()) continue;
        IPhysicsListener& listener = *listeners[index].handlers;
        Guarded(component->Class().name, [&] {
            switch (call.kind) {
                case Kind::CollisionEnter:
                    return listener.OnCollisionEnter(collision);
                case Kind::CollisionStay:
                    // The stay was queued because some listener on either side wanted it; this one
                    // may not be among them, so it is asked itself.
                    return listener._wantsContactStay ? listener.OnCollisionStay(collision) : void();
                case Kind::CollisionExit:
                    return listener.OnCollisionExit(collision);
                case Kind::TriggerEnter:
                    return listener.OnTriggerEnter(other);
                case Kind::TriggerStay:
                    return listener._wantsStay ? listener.OnTriggerStay(other) : void();
                case Kind::TriggerExit:
                    return listener.OnTriggerExit(other);
            }
        });
    }
}

}  // namespace sandlark
