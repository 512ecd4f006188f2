/*
 * Gives each picture its id, traces its outline at the first request and keeps it, and serves
 * pictures that are made of pixels. The last id and the time spent tracing live in a `PictureIds`
 * system that the pictures share, so ids begin at 1 and rise with each construction.
 */
#include "engine/art/Picture.h"

#include <algorithm>
#include <chrono>

#include "engine/art/Outline.h"
#include "engine/base/Errors.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

// Pixels along a picture's longer side when it is traced.
constexpr float TraceSize = 128;

struct PictureIds : System {
    uint64_t last = 0;
    double secondsTracing = 0;
};

Rect BoundsOf(const Pixels& pixels, float pixelsPerUnit) {
    if (pixels.width <= 0 || pixels.height <= 0) throw OutOfRangeError("pixels");
    if (!(pixelsPerUnit > 0)) throw OutOfRangeError("pixelsPerUnit");
    const Vec2 half = Vec2(pixels.width, pixels.height) / (2 * pixelsPerUnit);
    return {-half, half};
}

}  // namespace

Picture::Picture(std::string name, Rect bounds, SpriteBorder border)
    : _id(++SystemOf<PictureIds>().last), _name(std::move(name)), _bounds(bounds), _border(border) {}

const std::vector<Vec2>& Picture::Outline() {
    if (_outline.empty()) {
        const auto start = std::chrono::steady_clock::now();
        // The longer side becomes 128 and the shorter is raised to at least 32 below: bounds of 2
        // by 0.1 give 128 x 32. The tracer scales back by the raster's own size, so the outline
        // keeps its proportions.
        const Vec2 size = _bounds.Size() * (TraceSize / std::max(_bounds.Size().x, _bounds.Size().y));
        _outline = TraceOutline(RasteriseWhole(std::max<int>(size.x, 32), std::max<int>(size.y, 32)), _bounds);
        SystemOf<PictureIds>().secondsTracing +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return _outline;
}

double Picture::SecondsTracing() {
    return SystemOf<PictureIds>().secondsTracing;
}

RasterPicture::RasterPicture(Pixels pixels, float pixelsPerUnit, Filter filter)
    : Picture("", BoundsOf(pixels, pixelsPerUnit)), _pixels(std::move(pixels)), _filter(filter) {}

Pixels RasterPicture::Rasterise(int width, int height, int firstRow, int rowCount) {
    Pixels rows(width, rowCount);
    for (int y = 0; y < rowCount; ++y) {
        for (int x = 0; x < width; ++x) {
            // Picks one texel without filtering: column 3 of 8 reads column 1 of a picture 4 wide.
            rows.At(x, y) = _pixels.At(x * _pixels.width / width, (firstRow + y) * _pixels.height / height);
        }
    }
    return rows;
}

Pixels& RasterPicture::Edit() {
    ++_version;
    return _pixels;
}

}  // namespace sandlark
