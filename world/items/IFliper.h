#pragma once

namespace sandlark::world {

/// Turns something round to face the other way.
class IFliper {
public:
    virtual ~IFliper() = default;

    virtual bool IsFliped() const = 0;
    virtual void Flip(bool isFliped) = 0;
};

}  // namespace sandlark::world
