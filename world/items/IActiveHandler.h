#pragma once

#include <functional>

namespace sandlark::world {

/// What the Active action starts or toggles: an engine, a fuse, a gun, a ragdoll's weapon picker.
class IActiveHandler {
public:
    virtual ~IActiveHandler() = default;

    /// Items pass no callback; through it a ragdoll's picker tells whether the ragdoll ended up armed.
    virtual void OnActive(std::function<void(bool)> onWeaponed) = 0;
};

}  // namespace sandlark::world
