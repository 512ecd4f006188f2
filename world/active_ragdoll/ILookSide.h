#pragma once

namespace sandlark::world {

/// Something that can face either way.
class ILookSide {
public:
    virtual ~ILookSide() = default;

    virtual void LookRight() = 0;
    virtual void LookLeft() = 0;
};

}  // namespace sandlark::world
