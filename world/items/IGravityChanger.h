#pragma once

namespace sandlark::world {

/// Makes something float where it is left, or fall again.
class IGravityChanger {
public:
    virtual ~IGravityChanger() = default;

    virtual void DisableGravity() = 0;
    virtual void EnableGravity() = 0;
};

}  // namespace sandlark::world
