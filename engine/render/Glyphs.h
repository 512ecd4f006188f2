#pragma once

#include "engine/art/Pixels.h"
#include "engine/render/Font.h"

namespace sandlark {

/// One character at one size, in whole pixels.
struct GlyphSpec {
    char32_t character;
    FontWeight weight;
    int size;
    /// Above 0, it is the stroke around the character, reaching out this far.
    int outline;
};

struct GlyphRaster {
    /// White; empty for a space.
    Pixels pixels;
    /// Of its bottom left corner from the pen on the baseline, y up.
    Vec2 offset;
};

GlyphRaster RasteriseGlyph(const GlyphSpec& glyph);

}  // namespace sandlark
