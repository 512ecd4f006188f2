#include "engine/physics/sim/Tunnelling.h"

#include <algorithm>

#include "engine/physics/sim/Simulation.h"

namespace sandlark {
namespace {

/// A body that sinks no farther than this beyond its own middle is still pushed back out of the thinnest wall.
constexpr float SafeDepth = 0.03f;

bool AreJoinedApart(b2Body& body, const b2Body& other) {
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (edge->other == &other && !edge->joint->GetCollideConnected()) return true;
    }
    return false;
}

/// The body and the dynamic ones that hinges link it to.
std::vector<b2Body*> HingedTogether(b2Body& body) {
    std::vector<b2Body*> parts{&body};
    for (size_t index = 0; index < parts.size(); ++index) {
        for (b2JointEdge* edge = parts[index]->GetJointList(); edge; edge = edge->next) {
            const bool follows = edge->joint->GetType() == e_revoluteJoint && edge->other->GetType() == b2_dynamicBody;
            if (follows && std::ranges::find(parts, edge->other) == parts.end()) parts.push_back(edge->other);
        }
    }
    return parts;
}

/// As many as a look into the index costs.
constexpr size_t FewFixed = 100;

}  // namespace

template <class Visit>
void Tunnelling::ForEachObstacle(const Simulation& simulation, const b2AABB& swept, bool continuous, Visit&& visit) {
    if (!std::exchange(_fixedKnown, true)) {
        _fixed.clear();
        for (b2Body* body = simulation.World().GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_dynamicBody) continue;
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                if (!fixture->IsSensor()) _fixed.push_back(fixture);
            }
        }
    }
    if (continuous || _fixed.size() > FewFixed) {
        return simulation.ForEachFixtureNear({FromB2(swept.lowerBound), FromB2(swept.upperBound)}, visit);
    }
    for (b2Fixture* fixture : _fixed) {
        if (b2TestOverlap(swept, fixture->GetAABB(0))) visit(*fixture);
    }
}

void Tunnelling::Stop(const Simulation& simulation, SimBody& body) {
    b2Body& own = *body.Solid();
    // One that sleeps has not moved.
    if (own.GetType() != b2_dynamicBody || !own.IsAwake()) return;
    const bool continuous = body.Owner().Continuous();
    b2TOIInput input;
    input.sweepA = SimBody::SweepOf(own);
    input.tMax = 1;
    if (b2Distance(input.sweepA.c0, input.sweepA.c) < body.Thickness() + (continuous ? 0 : SafeDepth)) return;

    // How far the obstacle went on after the impact: the body goes with it.
    b2Vec2 carried(0, 0);
    for (b2Fixture* fixture = own.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        input.proxyA.Set(fixture->GetShape(), 0);
        ForEachObstacle(simulation, fixture->GetAABB(0), continuous, [&](b2Fixture& obstacle) {
            b2Body& other = *obstacle.GetBody();
            if (&other == &own || obstacle.IsSensor() || (other.GetType() == b2_dynamicBody && !continuous)) return;
            if (!SimShape::Of(*fixture).Meets(SimShape::Of(obstacle)) || AreJoinedApart(own, other)) return;
            input.proxyB.Set(obstacle.GetShape(), 0);
            input.sweepB = SimBody::SweepOf(other);
            b2TOIOutput impact;
            b2TimeOfImpact(&impact, &input);
            // What touched from the start, the solver has dealt with.
            const bool met = impact.state == b2TOIOutput::e_touching || impact.state == b2TOIOutput::e_failed;
            if (!met || impact.t <= 0) return;
            input.tMax = impact.t;
            carried = (1 - impact.t) * (input.sweepB.c - input.sweepB.c0);
        });
    }
    if (input.tMax == 1) return;
    // What is hinged to it stops with it, or the hinges would be torn open.
    for (b2Body* part : HingedTogether(own)) {
        const b2Sweep sweep = SimBody::SweepOf(*part);
        b2Transform stop;
        sweep.GetTransform(&stop, input.tMax);
        part->SetTransform(stop.p + carried, Lerp(sweep.a0, sweep.a, input.tMax));
    }
}

}  // namespace sandlark
