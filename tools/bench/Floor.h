#pragma once

#include <memory>

class b2World;

namespace sandlark::bench {

/// What a solver's world holds: its contacts, the few of them that touch, and its bodies that are awake.
struct SolverLoad {
    int contacts = 0;
    int touching = 0;
    int awake = 0;
};

/// Of the current engine's world.
SolverLoad GameLoad();

/// What the game's times are held against: the bare solver with a copy of the current engine's solid bodies and
/// hinges, which never sleep.
class Floor {
public:
    Floor();
    ~Floor();

    void Step();
    SolverLoad Load() const;

private:
    std::unique_ptr<b2World> _world;
};

}  // namespace sandlark::bench
