/*
 * Opens the typeface on first use, measures text in ems and turns single characters into cropped
 * white rasters. Both jobs share one font handle per weight, which is resized on each request, so
 * a handle keeps its size only until the next request for that weight. Measuring uses one large
 * fixed size and remembers its results, which makes layout independent of the size at which glyphs
 * are painted.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

#include "engine/base/Errors.h"
#include "engine/render/Glyphs.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

// Advances are taken at this size, so that text is laid out alike at every other.
constexpr int MeasuringSize = 2000;

class Typeface final : public System {
public:
    Typeface() { TTF_Init(); }
    ~Typeface() override {
        for (const Face& face : _faces) TTF_CloseFont(face.font);
        TTF_Quit();
    }

    float Advance(char32_t character, FontWeight weight) {
        auto& advances = _faces[static_cast<int>(weight)].advances;
        if (const auto known = advances.find(character); known != advances.end()) return known->second;
        int advance = 0;
        TTF_GlyphMetrics32(At(weight, MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 1200 at size 2000 is stored as 0.6 em.
        return advances[character] = static_cast<float>(advance) / MeasuringSize;
    }

    TTF_Font* At(FontWeight weight, int size) {
        TTF_Font*& font = _faces[static_cast<int>(weight)].font;
        if (!font) {
            const std::string path = std::string(SANDLARK_FONT_DIR "/Manrope-") +
                                     (weight == FontWeight::Bold ? "Bold.ttf" : "ExtraBold.ttf");
            font = TTF_OpenFont(path.c_str(), size);
            if (!font) throw AssetError(path + ": the font cannot be read; install the package fonts-manrope");
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
        }
        // The handle is shared, so an outline left by the last `RasteriseGlyph` would otherwise
        // carry over into this use.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, size);
        return font;
    }

private:
    struct Face {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, float> advances;
    };

    Face _faces[2];
};

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xfffd;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0xC3 0xA9 gives 2, and 3 << 6 |
    // 0x29 is U+00E9. A count of 1 is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

float Font::Advance(char32_t character, FontWeight weight) {
    return SystemOf<Typeface>().Advance(character, weight);
}

float Font::Measure(std::string_view line, FontWeight weight) {
    auto& typeface = SystemOf<Typeface>();
    float width = 0;
    while (!line.empty()) width += typeface.Advance(TakeCodePoint(line), weight);
    return width;
}

GlyphRaster RasteriseGlyph(const GlyphSpec& glyph) {
    TTF_Font* font = SystemOf<Typeface>().At(glyph.weight, glyph.size);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, glyph.character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The surface is a whole line, grown by whatever sticks out of it.
    const int penX = std::max(0, -minX) + glyph.outline;
    const int baseline = std::max(TTF_FontAscent(font), maxY) + glyph.outline;
    // Set only after the metrics are read, as `penX` and `baseline` add the outline themselves.
    TTF_SetFontOutline(font, glyph.outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    const auto alphaAt = [&](int x, int y) -> uint8_t {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };
    int left = surface->w, top = surface->h, right = 0, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` lies one past the last inked column, so 0 means no ink at all.
    if (right == 0) return {};

    // Rows count down but the offset counts up: a baseline at row 30 and ink ending at row 32 give
    // -2, a glyph that hangs two pixels below the line.
    GlyphRaster raster{Pixels(right - left, bottom - top), Vec2(left - penX, baseline - bottom)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t alpha = alphaAt(x, y);
            // Colour equals alpha, which is white in premultiplied form.
            raster.pixels.At(x - left, y - top) = {alpha, alpha, alpha, alpha};
        }
    }
    return raster;
}

}  // namespace sandlark
