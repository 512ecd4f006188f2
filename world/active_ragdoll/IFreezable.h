#pragma once

namespace sandlark::world {

/// Marks the parts of a driven ragdoll that can be held where they are.
class IFreezable {
public:
    virtual ~IFreezable() = default;
};

}  // namespace sandlark::world
