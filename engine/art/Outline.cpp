#include "engine/art/Outline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/art/Geometry.h"

namespace sandlark {
namespace {

constexpr size_t MinPoints = 4;
constexpr size_t MaxPoints = 24;
// A corner that adds or takes less than this share of the area is dropped.
constexpr float NegligibleShare = 0.004f;
// What fills this share of the box around it is taken for that box.
constexpr float BoxShare = 0.98f;

using Polygon = std::vector<Vec2>;

Polygon BoxOf(Rect rect) {
    const std::array corners = Corners(rect);
    return {corners.begin(), corners.end()};
}

float Area(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// A raster as solid and empty cells, y up.
class Silhouette {
public:
    explicit Silhouette(const Pixels& pixels) : _pixels(pixels), _bottomWalked(pixels.texels.size()) {}

    /// Holes run clockwise, so that they never win.
    Polygon LargestContour() {
        Polygon largest;
        float largestArea = 0;
        for (int y = 0; y < _pixels.height; ++y) {
            for (int x = 0; x < _pixels.width; ++x) {
                if (!IsSolid(x, y) || IsSolid(x, y - 1) || _bottomWalked[y * _pixels.width + x]) continue;
                Polygon contour = Walk(x, y);
                if (Area(contour) <= largestArea) continue;
                largestArea = Area(contour);
                largest = std::move(contour);
            }
        }
        return largest;
    }

private:
    bool IsSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < _pixels.width && y < _pixels.height &&
               _pixels.At(x, _pixels.height - 1 - y).a >= 128;
    }

    /// Goes round from a cell's bottom edge with the solid on the left. The middles of the edges never coincide,
    /// so the contour does not touch itself.
    Polygon Walk(int startX, int startY) {
        Polygon contour;
        int x = startX, y = startY, dx = 1, dy = 0;
        do {
            if (dx == 1) _bottomWalked[y * _pixels.width + x] = true;
            contour.push_back({x + 0.5f + dy * 0.5f, y + 0.5f - dx * 0.5f});
            if (!IsSolid(x + dx, y + dy)) {
                dx = -std::exchange(dy, dx);
            } else if (IsSolid(x + dx + dy, y + dy - dx)) {
                x += dx + dy;
                y += dy - dx;
                dy = -std::exchange(dx, dy);
            } else {
                x += dx;
                y += dy;
            }
        } while (x != startX || y != startY || dx != 1);
        return contour;
    }

    const Pixels& _pixels;
    std::vector<bool> _bottomWalked;
};

/// Drops the points that lie on a straight line between their neighbours, first to last, as long as more than
/// `MinPoints` are left. Whether a point does is not changed by dropping others that do, so one pass is enough.
void DropStraight(Polygon& polygon) {
    const size_t count = polygon.size();
    std::vector<bool> straight(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = polygon[i ? i - 1 : count - 1], b = polygon[i], c = polygon[i + 1 < count ? i + 1 : 0];
        straight[i] = Cross(b - a, c - b) == 0;
    }
    size_t excess = count - std::min(count, MinPoints), kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (straight[i] && excess > 0) {
            --excess;
        } else {
            polygon[kept++] = polygon[i];
        }
    }
    polygon.resize(kept);
}

/// Drops the flattest corners one by one, but never one whose short cut would cross the rest.
void Simplify(Polygon& polygon) {
    const float negligible = Area(polygon) * NegligibleShare;
    DropStraight(polygon);
    while (polygon.size() > MinPoints) {
        const size_t count = polygon.size();
        size_t flattest = count;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count && least > 0; ++i) {
            const Vec2 a = polygon[i ? i - 1 : count - 1], b = polygon[i], c = polygon[i + 1 < count ? i + 1 : 0];
            const float turn = Cross(b - a, c - b);
            if (std::abs(turn) / 2 >= least) continue;
            const auto inTheWay = [&](Vec2 p) {
                return p != a && p != b && p != c && Cross(b - a, p - a) * turn >= 0 &&
                       Cross(c - b, p - b) * turn >= 0 && Cross(a - c, p - c) * turn >= 0;
            };
            if (turn != 0 && std::ranges::any_of(polygon, inTheWay)) continue;
            least = std::abs(turn) / 2;
            flattest = i;
        }
        if (flattest == count || (count <= MaxPoints && least > negligible)) return;
        polygon.erase(polygon.begin() + flattest);
    }
}

}  // namespace

std::vector<Vec2> TraceOutline(const Pixels& pixels, Rect bounds) {
    Polygon outline = Silhouette(pixels).LargestContour();
    if (outline.empty()) return BoxOf(bounds);

    // A block with softened corners must stack without leaning.
    const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(outline, {}, &Vec2::y);
    const Polygon box = BoxOf({{left.x, bottom.y}, {right.x, top.y}});
    if (Area(outline) >= Area(box) * BoxShare) outline = box;

    Simplify(outline);
    for (Vec2& point : outline) point = bounds.min + point / Vec2(pixels.width, pixels.height) * bounds.Size();
    return outline;
}

}  // namespace sandlark
