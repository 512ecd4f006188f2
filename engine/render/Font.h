#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Names.h"

namespace sandlark {

NAMED_ENUM(FontWeight, Bold, ExtraBold);

/// How a line of text is painted. Lengths are in the painter's local units.
struct TextStyle {
    /// The height of the em.
    float size = 32;
    FontWeight weight = FontWeight::Bold;
    Color color;
    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor = Color::Black();
};

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

/// The measures of the game's typeface, in ems: multiply by the size. They need no window.
/// A missing font file is an `AssetError`.
struct Font {
    /// Above and below the baseline, both positive; together they are the natural height of a line.
    static constexpr float Ascent = 1.066f;
    static constexpr float Descent = 0.3f;
    static constexpr float CapHeight = 0.72f;

    static float Advance(char32_t character, FontWeight weight);
    /// The width of one line of UTF-8: the sum of its advances.
    static float Measure(std::string_view line, FontWeight weight);
};

}  // namespace sandlark
