#pragma once

#include <cstdint>
#include <vector>

class b2Body;

namespace sandlark {

class SimBody;

/// Puts to sleep each group of touching and jointed bodies that has lain still for a while, as a whole. The solver
/// lets such a group sleep only once every contact and joint in it is solved within its slop, which a heap squeezed
/// against its hinge limits never reaches: a settled heap would stay awake for good.
///
/// Whatever wakes one body of a sleeping group wakes all of it at the next step, as for the solver's own sleep; a
/// body that wakes, or that game code drives, must then lie still for the whole while again.
class Sleeper {
public:
    /// A body none of whose points is faster than this, in units a second, is still.
    static constexpr float StillSpeed = 0.05f;
    /// Seconds.
    static constexpr float TimeToSleep = 0.5f;
    /// A dynamic body that has been slower than this for a while loses a share of its speed at each step, so that
    /// a heap comes to rest within seconds.
    static constexpr float DrowsySpeed = 0.15f;
    static constexpr float DrowsyTime = 3.0f;
    static constexpr float Drowsiness = 0.8f;

    /// For each body after the step.
    void Watch(SimBody& body, float seconds);
    /// Then, once for all of them.
    void Settle(const std::vector<SimBody*>& bodies);

private:
    /// Whether the group around the body has all been still long enough; marks all that it visits.
    bool IsSettled(SimBody& seed);

    std::vector<b2Body*> _group;
    std::vector<b2Body*> _stack;
    uint32_t _round = 0;
    bool _anySettled = false;
};

}  // namespace sandlark
