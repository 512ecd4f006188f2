#pragma once

#include <memory>

class b2World;

namespace sandlark::bench {

/// What the game's times are held against: the bare solver with a copy of the current engine's solid bodies and
/// hinges, which never sleep.
class Floor {
public:
    Floor();
    ~Floor();

    void Step();

private:
    std::unique_ptr<b2World> _world;
};

}  // namespace sandlark::bench
