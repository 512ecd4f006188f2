/*
 * Cuts an SVG file into the few parts that make one picture, by searching its text, and rasterises
 * them through SDL_image when asked. `ReadSvg` finds the root tag and the body, narrows them to a
 * named group if there is one, and takes the bounds from the tag in question. `SvgPicture` then
 * keeps those parts and builds a small SVG document around them for each call to the rasteriser.
 * It also keeps two rasters of its own: one to hand out in bands, and a small one for sketches.
 */
#include "engine/art/Svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/art/Picture.h"
#include "engine/base/Errors.h"

namespace sandlark {
namespace {

constexpr size_t None = std::string_view::npos;

/// The parts of a file that make one picture.
struct SvgSource {
    std::string path;
    // Keeps the characters alive that the views below point into; moving or copying the source
    // does not move them.
    std::shared_ptr<const std::string> text;
    /// These lie within `text`.
    std::string_view rootTag;
    std::string_view definitions;
    std::string_view groupTag;
    std::string_view body;

    [[noreturn]] void Fail(std::string_view problem) const { throw AssetError(fmt::format("{}: {}", path, problem)); }
};

std::string_view TagAt(std::string_view text, size_t start) {
    return text.substr(start, text.find('>', start) + 1 - start);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    // A match counts only after a space or control character, so that looking for "width" passes
    // over "stroke-width", where a hyphen stands before it.
    size_t start = tag.find(opening);
    while (start != None && tag[start - 1] > ' ') start = tag.find(opening, start + 1);
    if (start == None) return {};
    start += opening.size();
    return tag.substr(start, tag.find('"', start) - start);
}

/// The attributes of a tag that its content inherits.
std::string StyleOf(std::string_view tag) {
    std::string style;
    // `Render` writes new tags in place of the old ones, so an attribute that is not listed here
    // has no effect when it stands on the root or on a piece's group.
    for (const char* name : {"fill", "fill-rule", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap"}) {
        if (const std::string_view value = Attribute(tag, name); !value.empty()) {
            style += fmt::format(" {}=\"{}\"", name, value);
        }
    }
    return style;
}

std::array<float, 4> FourNumbers(const SvgSource& source, std::string_view tag, std::string_view name) {
    const std::string_view text = Attribute(tag, name);
    const char *next = text.data(), *end = next + text.size();
    std::array<float, 4> numbers;
    for (float& number : numbers) {
        while (next != end && (*next == ' ' || *next == ',')) ++next;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error != std::errc() || !std::isfinite(number)) source.Fail(fmt::format("{} must be four numbers", name));
        next = after;
    }
    return numbers;
}

Rect BoundsFrom(const SvgSource& source, std::string_view tag, std::string_view name) {
    const auto [left, top, width, height] = FourNumbers(source, tag, name);
    if (width <= 0 || height <= 0) source.Fail(fmt::format("{} is empty", name));
    // SVG's y runs down and the world's runs up, so the top edge is negated into the maximum: "0 0
    // 200 100" gives (0, -1) to (2, 0). The SVG origin becomes the pivot.
    return {Vec2{left, -top - height} / Sprite::PixelsPerUnit, Vec2{left + width, -top} / Sprite::PixelsPerUnit};
}

void NarrowToPiece(SvgSource& source, const std::string& piece) {
    const std::string_view all = source.body;
    // The leading space keeps attributes that merely end in "id" from matching.
    const size_t id = all.find(fmt::format(" id=\"{}\"", piece));
    if (id == None) source.Fail(fmt::format("there is no piece \"{}\"", piece));
    const size_t start = all.rfind('<', id);
    source.groupTag = TagAt(all, start);

    const size_t first = start + source.groupTag.size();
    size_t end = start;
    // Counts only groups, starting inside the piece's own: with one group nested in it, depth goes
    // 1, 2, 1, 0. `end` then stands at the closing tag of the piece, which the body leaves out.
    for (int depth = 1; depth > 0;) {
        end = all.find('<', end + 1);
        if (end == None) source.Fail(fmt::format("the piece \"{}\" is not closed", piece));
        const std::string_view tag = TagAt(all, end);
        if (tag == "</g>") --depth;
        if ((tag == "<g>" || tag.starts_with("<g ")) && !tag.ends_with("/>")) ++depth;
    }
    source.body = all.substr(first, end - first);
    // Searched in the whole body, since a piece may use gradients and the like that are defined
    // outside its group. The -1 takes off the literal's terminating null.
    if (const size_t defs = all.find("<defs"); defs != None) {
        source.definitions = all.substr(defs, all.find("</defs>", defs) + std::size("</defs>") - 1 - defs);
    }
}

class SvgPicture final : public Picture {
public:
    SvgPicture(std::string name, Rect bounds, SpriteBorder border, SvgSource source)
        : Picture(std::move(name), bounds, border), _source(std::move(source)) {}

    // Each call to the rasteriser parses the text and flattens every shape, however few rows it makes: bands of a
    // raster up to this size come out of one whole raster, which is kept until its last band has been taken.
    static constexpr int WholeArea = 1 << 16;

    // A small whole raster, such as the one that an outline is traced from, leaves a copy of this size at most,
    // from which sketches are made without the rasteriser: a thing's first frame can show it at once.
    static constexpr int CopyArea = 1 << 12;

    Pixels Rasterise(int width, int height, int firstRow, int rowCount) override {
        if (rowCount == height) {
            Pixels whole = Render(width, height, 0, height);
            // Up to 4096 texels are copied as they are, and up to 16384 at half the size: 128 x
            // 128 leaves 64 x 64. A larger raster leaves the earlier copy in place.
            if (width * height <= 4 * CopyArea) {
                _copy = width * height <= CopyArea ? whole : Shrunk(whole, width / 2, height / 2);
            }
            return whole;
        }
        if (width * height > WholeArea) return Render(width, height, firstRow, rowCount);
        // Only one size is kept, so bands of two sizes taken in turn would render a whole raster
        // each time.
        if (_whole.width != width || _whole.height != height) _whole = Render(width, height, 0, height);
        Pixels rows(width, rowCount);
        std::copy_n(_whole.texels.begin() + firstRow * width, rowCount * width, rows.texels.begin());
        // The band that reaches the bottom counts as the last, so bands should be taken from the
        // top down; one taken after it renders the whole raster again.
        if (firstRow + rowCount == height) _whole = {};
        return rows;
    }

    Pixels Sketch(int width, int height) override {
        if (width <= _copy.width && height <= _copy.height) return Shrunk(_copy, width, height);
        return RasteriseWhole(width, height);
    }

private:
    /// Each texel the mean of those that it covers.
    static Pixels Shrunk(const Pixels& from, int width, int height) {
        Pixels to(width, height);
        for (int y = 0; y < height; ++y) {
            const int top = y * from.height / height, bottom = std::max(top + 1, (y + 1) * from.height / height);
            for (int x = 0; x < width; ++x) {
                const int left = x * from.width / width, right = std::max(left + 1, (x + 1) * from.width / width);
                int sum[4] = {};
                for (int row = top; row < bottom; ++row) {
                    for (int column = left; column < right; ++column) {
                        const Texel texel = from.At(column, row);
                        sum[0] += texel.r, sum[1] += texel.g, sum[2] += texel.b, sum[3] += texel.a;
                    }
                }
                const int count = (bottom - top) * (right - left);
                // Adding half the count rounds to the nearest: a sum of 5 over 2 texels gives 3.
                // The channels are premultiplied, so clear texels add no colour.
                const auto mean = [&](int channel) { return static_cast<uint8_t>((sum[channel] + count / 2) / count); };
                to.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
            }
        }
        return to;
    }

    Pixels Render(int width, int height, int firstRow, int rowCount) {
        const Vec2 size = Bounds().Size() * Sprite::PixelsPerUnit;
        const Vec2 corner = Vec2{Bounds().min.x, -Bounds().max.y} * Sprite::PixelsPerUnit;
        // A band is cut out by the view box: in a picture 200 high at 100 rows, a row is 2 high,
        // so 25 rows from row 50 show a strip 50 high that starts 100 below the top.
        const float rowHeight = size.y / height;
        const std::string svg = fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none"{}>{}<g{}>{}</g></svg>)",
            width, rowCount, corner.x, corner.y + firstRow * rowHeight, size.x, rowCount * rowHeight,
            StyleOf(_source.rootTag), _source.definitions, StyleOf(_source.groupTag), _source.body);

        // The stream reads straight from `svg` without copying it, so the string must outlive it.
        // `IMG_LoadSVG_RW` does not close the stream, which is why it has an owner here.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(svg.data(), svg.size()),
                                                                        SDL_RWclose);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                               SDL_FreeSurface);
        if (!surface || surface->w < width || surface->h < rowCount) _source.Fail("it cannot be rasterised");

        Pixels pixels(width, rowCount);
        for (int y = 0; y < rowCount; ++y) {
            const auto* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x, from += 4) {
                // The surface holds plain colours and `Texel` wants them premultiplied: 200 at
                // alpha 128 becomes 100.
                const auto faded = [from](int channel) { return static_cast<uint8_t>(from[channel] * from[3] / 255); };
                pixels.At(x, y) = {faded(0), faded(1), faded(2), from[3]};
            }
        }
        return pixels;
    }

    SvgSource _source;
    Pixels _whole;
    Pixels _copy;
};

}  // namespace

Sprite ReadSvg(std::string name, const std::string& path, std::shared_ptr<const std::string> text,
               const std::string& piece) {
    // Stays valid after `text` is moved from below, because the string itself stays where it is.
    const std::string_view all = *text;
    SvgSource source{path, std::move(text)};
    const size_t start = all.find("<svg"), end = all.rfind("</svg>");
    if (start == None || end == None || all.find('>', start) > end) source.Fail("this is no complete SVG picture");
    source.rootTag = TagAt(all, start);
    source.body = all.substr(0, end).substr(start + source.rootTag.size());

    // Read for a piece as well, so a file without a proper view box fails whatever is asked of it.
    Rect bounds = BoundsFrom(source, source.rootTag, "viewBox");
    SpriteBorder border;
    if (!piece.empty()) {
        NarrowToPiece(source, piece);
        bounds = BoundsFrom(source, source.groupTag, "data-box");
    } else if (!Attribute(source.rootTag, "data-border").empty()) {
        const auto [left, top, right, bottom] = FourNumbers(source, source.rootTag, "data-border");
        border = {left, top, right, bottom};
    }
    return Sprite(std::make_shared<SvgPicture>(std::move(name), bounds, border, std::move(source)));
}

}  // namespace sandlark
