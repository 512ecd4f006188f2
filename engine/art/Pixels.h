#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sandlark {

/// A colour in bytes, with the alpha premultiplied, so that filtering leaves no dark fringes.
struct Texel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Texel Of(Color color) {
        const float alpha = Clamp01(color.a) * 255;
        const auto byte = [alpha](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
    }
    bool operator==(const Texel&) const = default;
};

/// A raster, its rows from the top down.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Texel fill = {}) : width(width), height(height), texels(width * height, fill) {}

    Texel& At(int x, int y) { return texels[y * width + x]; }
    Texel At(int x, int y) const { return texels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;
};

}  // namespace sandlark
