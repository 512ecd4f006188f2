#pragma once

namespace sandlark::world {

/// Marks the items that are there to be built with.
class IStruct {
public:
    virtual ~IStruct() = default;
};

}  // namespace sandlark::world
