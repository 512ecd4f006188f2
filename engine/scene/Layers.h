#pragma once

#include <cstdint>
#include <string_view>

namespace sandlark {

class Value;

/// A set of layers; empty unless set.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::string_view name);

    constexpr bool Contains(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// The 32 layers that objects are sorted into, named and paired off in assets/layers.json.
struct Layers {
    /// An unknown name is an `ArgumentError`.
    static int Index(std::string_view name);
    /// The layer that a data file names; an unknown one is an `AssetError`.
    static int Read(const Value& name);
    /// The layers whose colliders meet those of `layer`.
    static LayerMask CollisionMask(int layer);
};

}  // namespace sandlark
