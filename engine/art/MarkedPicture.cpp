/*
 * Paints marks onto a picture, masked by its alpha, each time a raster is asked for. The
 * constructor flattens: a marked base hands over its own base and marks, so `Rasterise` goes
 * through one unmarked picture and one list, oldest mark first. The source rasters come from
 * `Ingredients`, a cache shared through `SystemOf`, and each mark is drawn by mapping texels back
 * through the poses to a point in its own raster.
 */
#include "engine/art/MarkedPicture.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

#include "engine/art/Geometry.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

/// The rasters that marked pictures were last made from, since a crowd shares its limbs and its wounds.
class Ingredients final : public System {
public:
    /// Good until the next call.
    const Pixels& Of(Picture& picture, int width, int height) {
        const std::tuple key(picture.Id(), width, height);
        if (const auto known = _rasters.find(key); known != _rasters.end()) return known->second;
        // Checked before the new raster is counted, so the cache can pass the limit by one raster
        // and is emptied at the next miss. This emptying is what ends the life of references
        // handed out earlier.
        if (_texelCount > MaxTexels) {
            _rasters.clear();
            _texelCount = 0;
        }
        _texelCount += width * height;
        return _rasters.emplace(key, picture.RasteriseWhole(width, height)).first->second;
    }

private:
    static constexpr int MaxTexels = 1 << 20;

    std::map<std::tuple<uint64_t, int, int>, Pixels> _rasters;
    int _texelCount = 0;
};

Color ColorOf(Texel texel) {
    return Color(texel.r, texel.g, texel.b, texel.a);
}

/// Filtered, with channels from 0 to 255 and nothing beyond the edges.
Color Sample(const Pixels& pixels, Vec2 point) {
    if (!(point.x > -1 && point.y > -1 && point.x < pixels.width && point.y < pixels.height)) return {0, 0, 0, 0};
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height ? pixels.At(x, y) : Texel();
    };
    // A cast cuts towards zero, so the shift by one turns it into a floor for points down to -1:
    // -0.3 becomes 0.7, then 0, then -1.
    const int x = static_cast<int>(point.x + 1) - 1, y = static_cast<int>(point.y + 1) - 1;
    const Texel a = at(x, y), b = at(x + 1, y), c = at(x, y + 1), d = at(x + 1, y + 1);
    // Most of a mark is empty.
    if ((a.a | b.a | c.a | d.a) == 0) return {0, 0, 0, 0};
    return Lerp(Lerp(ColorOf(a), ColorOf(b), point.x - x), Lerp(ColorOf(c), ColorOf(d), point.x - x), point.y - y);
}

/// Takes a texel's column and row to its centre in the picture that it is a raster of.
Pose TexelsOf(Rect bounds, int width, int height) {
    const Vec2 step = bounds.Size() / Vec2(width, -height);
    return Pose::Of(Vec2{bounds.min.x, bounds.max.y} + step / 2, 0, step);
}

constexpr size_t StandInCount = 4;

// Powers of two, so that marks of many sizes share a few rasters.
int RasterSide(float wanted) {
    return std::bit_ceil(static_cast<unsigned>(Clamp(std::abs(wanted), 4, 1024)));
}

}  // namespace

MarkedPicture::MarkedPicture(std::string name, const Sprite& base, Sprite mark, const Pose& pose)
    : Picture(std::move(name), base.Bounds(), base.Border()), _base(base), _former{base.Source().Id()} {
    if (const auto* marked = dynamic_cast<const MarkedPicture*>(&base.Source())) {
        _base = marked->_base;
        // A full list of 24 loses its first mark here, which leaves room for the one pushed below.
        _marks.assign(marked->_marks.begin() + (marked->_marks.size() == MaxMarks), marked->_marks.end());
        // The newest few, and last the unmarked picture, which is surely known.
        const std::vector<uint64_t>& older = marked->_former;
        // The base's id stands in front and the unmarked one at the end, so the list stays within
        // four: {d, c, b, a} becomes {base, d, c, a}.
        const size_t kept = std::min(older.size() - 1, StandInCount - 2);
        _former.insert(_former.end(), older.begin(), older.begin() + kept);
        _former.push_back(older.back());
    }
    _marks.push_back({std::move(mark), pose});
}

Sprite MarkedPicture::Remarked(const Sprite& marked, const Sprite& base) {
    const auto* old = marked ? dynamic_cast<const MarkedPicture*>(&marked.Source()) : nullptr;
    if (!old || !base) return base;
    auto remarked =
        std::make_shared<MarkedPicture>(base.Name(), base, old->_marks.front().sprite, old->_marks.front().pose);
    // Replaces the one mark that the constructor needed, and any that `base` brought along.
    remarked->_marks = old->_marks;
    return Sprite(remarked);
}

Pixels MarkedPicture::Rasterise(int width, int height, int firstRow, int rowCount) {
    auto& ingredients = SystemOf<Ingredients>();
    // A whole raster is copied out of the cache, so the painting below leaves the cached one
    // unmarked.
    Pixels pixels = rowCount == height ? ingredients.Of(_base.Source(), width, height)
                                       : _base.Source().Rasterise(width, height, firstRow, rowCount);
    const Pose ownTexels = TexelsOf(Bounds(), width, height);
    for (const auto& [sprite, pose] : _marks) {
        const Vec2 wanted = sprite.Bounds().Size() * pose.scale / ownTexels.scale;
        const Pixels& paint = ingredients.Of(sprite.Source(), RasterSide(wanted.x), RasterSide(wanted.y));
        const Pose paintTexels = TexelsOf(sprite.Bounds(), paint.width, paint.height);
        const Rect reach = BoundsAfter(sprite.Bounds(), [&](Vec2 p) { return ownTexels.ToLocal(pose.ToWorld(p)); });
        const Rect rows{{0, 0}, Vec2(width, rowCount)};
        // From here rows count within the band: a mark that reaches from row 40 to 60, in a band
        // that starts at 50, is painted on rows 0 to 10.
        const Vec2 first = rows.Nearest(reach.min - Vec2(0, firstRow));
        const Vec2 end = rows.Nearest(reach.max + Vec2(1, 1 - firstRow));
        for (int y = first.y; y < end.y; ++y) {
            const auto inPaint = [&](int x) {
                return paintTexels.ToLocal(pose.ToLocal(ownTexels.ToWorld(Vec2(x, firstRow + y))));
            };
            // The mapping is affine, so the two ends of a row give the step between its columns.
            const Vec2 rowStart = inPaint(0), step = (inPaint(width) - rowStart) / width;
            for (int x = first.x; x < end.x; ++x) {
                Texel& texel = pixels.At(x, y);
                if (texel.a == 0) continue;
                const Color over = Sample(paint, rowStart + step * x);
                if (over.a == 0) continue;
                // Both colours are premultiplied. The mark is scaled by the alpha beneath it and
                // that alpha is kept: an opaque mark with red 255 on alpha 128 gives red 128.
                const Color mixed = over * (texel.a / 255.f) + ColorOf(texel) * (1 - over.a / 255);
                texel = Texel(mixed.r, mixed.g, mixed.b, texel.a);
            }
        }
    }
    return pixels;
}

}  // namespace sandlark
