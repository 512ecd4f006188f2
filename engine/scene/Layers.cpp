/*
 * Turns layer names into numbers and holds, for each layer, the mask of layers it collides with.
 * `LayerTable` reads both from layers.json when it is constructed, and the functions of `Layers`
 * and `LayerMask` look them up there through `SystemOf`.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <map>

#include "engine/base/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

struct LayerTable : System {
    static constexpr int Count = 32;

    LayerTable() {
        const Value file = Resources::Files().ReadJson("layers.json");
        for (const auto& [name, index] : file["layers"].AsObject()) {
            // A layer is a bit position in a 32-bit mask, so the range keeps the shifts defined.
            if (index.AsInt() < 0 || index.AsInt() >= Count) index.Fail("expected a layer from 0 to 31");
            indices[name] = index.AsInt();
        }
        collisions.fill(LayerMask::All());
        for (const auto& [name, others] : file["passThrough"].AsObject()) {
            // Uses the member `Read`, as `Layers::Read` would ask for the table that is still
            // being built.
            const int layer = Read(Value(name).PlacedAt(others));
            for (const Value& other : others.AsList()) {
                // Clears both directions: if layer 3 lists layer 5, mask 3 loses bit 5 and mask 5
                // loses bit 3.
                collisions[layer].bits &= ~(1u << Read(other));
                collisions[Read(other)].bits &= ~(1u << layer);
            }
        }
    }

    int Read(const Value& name) const {
        const auto found = indices.find(name.AsText());
        if (found == indices.end()) name.Fail("there is no layer \"" + name.AsText() + '"');
        return found->second;
    }

    std::map<std::string, int, std::less<>> indices;
    std::array<LayerMask, Count> collisions;
};

}  // namespace

LayerMask LayerMask::Of(std::string_view name) {
    return {1u << Layers::Index(name)};
}

// For names given in code: an unknown one throws `ArgumentError`, while `Read` fails on the data
// value.
int Layers::Index(std::string_view name) {
    const auto& indices = SystemOf<LayerTable>().indices;
    const auto found = indices.find(name);
    if (found == indices.end()) throw ArgumentError(std::string(name));
    return found->second;
}

int Layers::Read(const Value& name) {
    return SystemOf<LayerTable>().Read(name);
}

// `at` throws `std::out_of_range` for a layer outside 0 to 31.
LayerMask Layers::CollisionMask(int layer) {
    return SystemOf<LayerTable>().collisions.at(layer);
}

}  // namespace sandlark
