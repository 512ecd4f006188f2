#pragma once

#include <span>

#include "engine/art/Sprite.h"

namespace sandlark {

/// What a sprite shows: something that can be rasterised at any size.
class Picture {
public:
    Picture(std::string name, Rect bounds, SpriteBorder border = {});
    virtual ~Picture() = default;

    /// Never used twice within an engine.
    uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    Rect Bounds() const { return _bounds; }
    SpriteBorder Border() const { return _border; }
    const std::vector<Vec2>& Outline();
    /// Spent on tracing outlines in this engine so far, which rasterises too.
    static double SecondsTracing();

    /// Some rows of the raster that its bounds fill at `width` x `height`.
    virtual Pixels Rasterise(int width, int height, int firstRow, int rowCount) = 0;
    /// The pictures, most like it first, that may be shown in its place while it is not rasterised yet.
    virtual std::span<const uint64_t> StandIns() const { return {}; }
    Pixels RasteriseWhole(int width, int height) { return Rasterise(width, height, 0, height); }
    /// A small raster to show until a real one is made; it may be made from one made before, and be blurred.
    virtual Pixels Sketch(int width, int height) { return RasteriseWhole(width, height); }

private:
    uint64_t _id;
    std::string _name;
    Rect _bounds;
    SpriteBorder _border;
    std::vector<Vec2> _outline;
};

/// A picture made of pixels at run time.
class RasterPicture final : public Picture {
public:
    RasterPicture(Pixels pixels, float pixelsPerUnit, Filter filter);

    Pixels Rasterise(int width, int height, int firstRow, int rowCount) override;

    Filter Filtering() const { return _filter; }
    const Pixels& Content() const { return _pixels; }
    /// To repaint it, keeping its size.
    Pixels& Edit();
    /// Counts the edits.
    int Version() const { return _version; }

private:
    Pixels _pixels;
    Filter _filter;
    int _version = 0;
};

}  // namespace sandlark
