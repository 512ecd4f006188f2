#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace sandlark {

class SimBody;
class Simulation;

/// After a step: takes each body that was fast enough to skip over something back to where it first touched.
/// It keeps its velocity, and the next step solves that contact like any other.
class Tunnelling {
public:
    /// For each body after the step.
    void Stop(const Simulation& simulation, SimBody& body);
    /// Whenever a collider of a static or kinematic body comes or goes, or a body changes its type.
    void FixedChanged() { _fixedKnown = false; }

private:
    /// Calls `visit` with each fixture that the body's may have gone through, in a box around its way.
    template <class Visit>
    void ForEachObstacle(const Simulation& simulation, const b2AABB& swept, bool continuous, Visit&& visit);

    /// The solid fixtures of static and kinematic bodies, which are all that a body that is not continuous can go
    /// through; gathered again only after they change.
    std::vector<b2Fixture*> _fixed;
    bool _fixedKnown = false;
};

}  // namespace sandlark
