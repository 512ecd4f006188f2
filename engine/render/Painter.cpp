/*
 * Turns rectangles, sprites, lines and text into textured triangles, appended to a draw list in
 * the order of the calls. A shape is tested for visibility, matched with a region of the atlas and
 * split into quads, which all end in `AddQuad`. There a quad loses what lies outside the current
 * cut, moves to the screen, is clipped and joins a batch. `Begin` has to come first, since later
 * poses and clips build on the space it sets. Parts of a region are shares, 0 to 1 across the
 * picture, with its fringe beyond that range.
 */
#include "engine/render/Painter.h"

#include "engine/art/Geometry.h"
#include "engine/render/Atlas.h"

namespace sandlark {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr size_t MaxCutPoints = 16;

/// A textured convex polygon: a quad, less what has been cut off it.
struct Patch {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Keeps what lies within a convex polygon of either winding.
    void CutTo(std::span<const Vec2> polygon) {
        // The sum is twice the signed area. Its sign turns the edges so that the inside is on
        // their left, whichever way the polygon winds; a polygon without area keeps nothing.
        float winding = 0;
        for (size_t i = 2; i < polygon.size(); ++i)
            winding += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
        if (winding == 0) count = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            KeepLeftOf(polygon[i], (polygon[(i + 1) % polygon.size()] - polygon[i]) * Sign(winding));
        }
    }

    // Walks the edges, keeping corners on the left and adding one where an edge crosses the line:
    // sides of 3 and -1 cross at t = 0.75, for position and uv alike. A corner exactly on the line
    // makes the product 0, so it is kept once and not added again.
    void KeepLeftOf(Vec2 point, Vec2 direction) {
        const Patch before = *this;
        count = 0;
        for (size_t i = 0; i < before.count && count + 2 <= corners.size(); ++i) {
            const Corner &a = before.corners[i], &b = before.corners[(i + 1) % before.count];
            const float sideA = Cross(direction, a.position - point), sideB = Cross(direction, b.position - point);
            if (sideA >= 0) corners[count++] = a;
            if (sideA * sideB >= 0) continue;
            const float t = sideA / (sideA - sideB);
            corners[count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
        }
    }

    // A straight cut adds at most one corner to a convex shape: 4 of the quad, 16 of the cut and 4
    // of the clip make 24. The two to spare are for the loop above, which wants room for two at
    // each step.
    std::array<Corner, MaxCutPoints + 10> corners;
    size_t count = 0;
};

Rect Grown(Rect rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// The part of `rect` that `part` (0 to 1 across it) is.
Rect Within(Rect rect, Rect part) {
    return {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
}

/// Whole pixels for ordinary text; large text, which is often animated, takes coarser steps.
int GlyphSize(float pixels) {
    if (pixels <= 64) return std::max(4L, std::lround(pixels));
    // Rounds up to a quarter power of two, so 100 becomes 108. Beyond 360 the raster stays at 362
    // and is stretched.
    return std::lround(std::exp2(std::ceil(std::log2(std::min(pixels, 360.f)) * 4) / 4));
}

}  // namespace

void Painter::Begin(const Pose& toScreen) {
    _spaceToScreen = _localToScreen = toScreen;
    _clip.reset();
    _mayBeLate = _additive = false;
}

void Painter::SetPose(const Pose& pose) {
    // Builds on the space and not on the last pose, so poses replace each other and do not nest.
    _localToScreen = _spaceToScreen.Then(pose);
}

void Painter::SetClip(std::optional<Rect> clip) {
    _clip.reset();
    if (!clip) return;
    // The clip ignores the current pose and is held in screen pixels. Mapping two corners is
    // enough as long as the space is neither turned nor mirrored on the screen.
    _clip = Rect{_spaceToScreen.ToWorld(clip->min), _spaceToScreen.ToWorld(clip->max)};
}

bool Painter::Shows(Rect rect) const {
    const Rect bounds = BoundsInWorld(rect, _localToScreen);
    const bool hasArea = std::isnormal(bounds.Size().x * bounds.Size().y);
    if (!hasArea || !bounds.Overlaps(_screen)) return false;
    return !_clip || (_clip->Size().x > 0 && _clip->Size().y > 0 && bounds.Overlaps(*_clip));
}

void Painter::DrawRect(Rect rect, Color color) {
    // All four corners take the uv of the disc's centre, which gives one flat colour out of the
    // atlas.
    if (color.a > 0 && Shows(rect)) AddQuad(_atlas.Disc(16), {Whole.Center(), Whole.Center()}, rect, Tint(color));
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color color) {
    if (!sprite || color.a <= 0 || !Shows(rect)) return;
    if (const AtlasRegion* region = RegionFor(sprite, rect.Size())) {
        // The quad grows by the same share as the part it shows, so the picture itself stays put:
        // a fringe of 0.05 on a rect 100 wide adds 5 on either side.
        const Rect part = Grown(Whole, region->fringe);
        AddQuad(*region, part, Within(rect, part), Tint(color));
    }
}

void Painter::DrawSliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
    const SpriteBorder border = sprite.Border();
    if (border == SpriteBorder()) return DrawSprite(sprite, rect, color);
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !Shows(rect)) return;

    const Vec2 low{border.left, border.bottom}, high{border.right, border.top}, pixels = sprite.PixelSize();
    const Vec2 fitting = rect.Size() / (low + high);
    // Borders shrink together when they do not fit: 20 and 20 in a width of 30 give 0.75, so 15
    // each and an empty middle that `Shows` drops below. An axis without borders divides to
    // infinity, which the minimum passes over; the size check above keeps 0 / 0 out.
    const float scale = std::min({borderScale, fitting.x, fitting.y});
    const AtlasRegion* region = RegionFor(sprite, pixels * scale);
    if (!region) return;

    const Vec2 fringe = region->fringe * pixels * scale;
    const Vec2 parts[] = {-region->fringe, low / pixels, Whole.max - high / pixels, Whole.max + region->fringe};
    const Vec2 edges[] = {rect.min - fringe, rect.min + low * scale, rect.max - high * scale, rect.max + fringe};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            if (Shows(cell(edges))) AddQuad(*region, cell(parts), cell(edges), Tint(color));
        }
    }
}

void Painter::DrawFilled(const Sprite& sprite, Rect rect, Color color, FillFrom from, float amount, float borderScale) {
    if (amount >= 1) return DrawSliced(sprite, rect, color, borderScale);
    if (!(amount > 0)) return;
    const auto drawWithin = [&](std::array<Vec2, 4> polygon) {
        for (Vec2& point : polygon) point = rect.min + rect.Size() * point;
        // `_cut` only refers to the array, so it has to be emptied before the lambda returns.
        _cut = polygon;
        DrawSliced(sprite, rect, color, borderScale);
        _cut = {};
    };
    // The cut runs from -1 to 2 where nothing is to be removed, which leaves the fringe there
    // whole.
    if (from == FillFrom::Left) return drawWithin(Corners({{-1, -1}, {amount, 2}}));
    if (from == FillFrom::Right) return drawWithin(Corners({{1 - amount, -1}, {2, 2}}));
    if (from == FillFrom::Bottom) return drawWithin(Corners({{-1, -1}, {2, amount}}));
    if (from == FillFrom::Top) return drawWithin(Corners({{-1, 1 - amount}, {2, 2}}));

    // A sector is convex up to half a turn.
    const auto rim = [&](float turns) {
        // Turns start at the top. At radius 2 the chord between points a quarter turn apart stays
        // 1.41 from the centre, well beyond the rect's corners at 0.71.
        return Whole.Center() + Vec2::FromAngle(90 + turns * (from == FillFrom::Clockwise ? -360 : 360)) * 2;
    };
    for (float start = 0; start < amount; start += 0.5f) {
        const float end = std::min(amount, start + 0.5f);
        drawWithin({Whole.Center(), rim(start), rim((start + end) / 2), rim(end)});
    }
}

void Painter::DrawTiled(const Sprite& sprite, Rect rect, Vec2 tileSize, Color color, Vec2 offset) {
    const Vec2 tilePixels = tileSize * Abs(_localToScreen.scale);
    if (!sprite || color.a <= 0 || !Shows(rect) || !(tilePixels.x > 0 && tilePixels.y > 0)) return;
    // Specks would take millions of quads.
    tileSize = tileSize * std::max({1.f, 2 / tilePixels.x, 2 / tilePixels.y});
    const AtlasRegion* region = RegionFor(sprite, tileSize);
    if (!region) return;

    // The first whole tile starts at the top left, less the share of a tile that the offset slides it by.
    const Vec2 slide{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
    const Vec2 origin = Vec2{rect.min.x, rect.max.y} - slide * tileSize, step{tileSize.x, -tileSize.y};
    // The screen is taken back into local units, so that only tiles in view are visited, however
    // large the rect.
    const Rect view = BoundsAfter(_screen, [&](Vec2 point) { return _localToScreen.ToLocal(point); });
    const Vec2 first = (rect.Nearest({view.min.x, view.max.y}) - origin) / step;
    const Vec2 end = (rect.Nearest({view.max.x, view.min.y}) - origin) / step;
    // Keeping to the centres of the outermost texels lets no transparent margin show between the copies.
    const Rect solid = Grown(Whole, -region->fringe);
    // A vertical slide of 0.25 lowers the first whole tile, so with the rect's top in view
    // `first.y` is -0.25 and the rows start at -1 to fill the gap above.
    for (int row = static_cast<int>(std::floor(first.y)); row < end.y; ++row) {
        for (int column = static_cast<int>(std::floor(first.x)); column < end.x; ++column) {
            const Rect whole{origin + step * Vec2(column, row + 1), origin + step * Vec2(column + 1, row)};
            const Rect tile{rect.Nearest(whole.min), rect.Nearest(whole.max)};
            if (!(tile.Size().x > 0 && tile.Size().y > 0)) continue;
            const Rect part{(tile.min - whole.min) / tileSize, (tile.max - whole.min) / tileSize};
            AddQuad(*region, Within(solid, part), tile, Tint(color));
        }
    }
}

void Painter::DrawPiece(const Sprite& sprite, Rect rect, std::span<const Vec2> polygon, Color color) {
    // Points past the sixteenth are ignored, since the patch is sized for that many; an empty
    // polygon cuts nothing.
    _cut = polygon.first(std::min(polygon.size(), MaxCutPoints));
    DrawSprite(sprite, rect, color);
    _cut = {};
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color, bool roundCaps) {
    const Pose outer = _localToScreen;
    const Vec2 start = outer.ToWorld(from), span = outer.ToWorld(to) - start;
    const float length = span.Length(), radius = std::abs(width * outer.scale.x) / 2;
    // From here on the local space is screen pixels with x along the line; `outer` is put back at
    // the end.
    _localToScreen = Pose::Of(start, span.Angle());
    if (color.a > 0 && Shows({{-radius, -radius}, {length + radius, radius}})) {
        // The disc's halves are the caps, and the column between them is stretched along the line.
        const AtlasRegion& disc = _atlas.Disc(2 * radius);
        // The fringe is a share of the diameter, hence the 2: a radius of 10 with a fringe of 0.1
        // reaches 12.
        const float fringe = disc.fringe.x, reach = radius * (1 + 2 * fringe);
        const auto add = [&](float u0, float u1, float x0, float x1) {
            AddQuad(disc, {{u0, -fringe}, {u1, 1 + fringe}}, {{x0, -reach}, {x1, reach}}, Tint(color));
        };
        add(0.5f, 0.5f, 0, length);
        if (roundCaps) {
            add(-fringe, 0.5f, -reach, 0);
            add(0.5f, 1 + fringe, length, length + reach);
        }
    }
    _localToScreen = outer;
}

void Painter::DrawText(std::string_view line, Vec2 origin, const TextStyle& style) {
    const Rect extent{{0, -Font::Descent}, {Font::Measure(line, style.weight), Font::Ascent}};
    const Vec2 margin{style.outline, style.outline};
    if (!Shows(Grown({origin + extent.min * style.size, origin + extent.max * style.size}, margin))) return;
    if (_localToScreen.rotation == 0) {
        const Vec2 pen = _localToScreen.ToWorld(origin);
        // A baseline on a whole pixel lines the glyphs' rows up with the screen's, which turned
        // text cannot have.
        origin = _localToScreen.ToLocal({pen.x, std::round(pen.y)});
    }
    if (style.outline > 0) DrawGlyphs(line, origin, style, style.outline, style.outlineColor);
    DrawGlyphs(line, origin, style, 0, style.color);
}

void Painter::DrawGlyphs(std::string_view line, Vec2 origin, const TextStyle& style, float outline, Color color) {
    if (color.a <= 0) return;
    const int size = GlyphSize(std::abs(style.size * _localToScreen.scale.y));
    // Local units per raster pixel: size 32 at scale 2 is 64 pixels, so 0.5, and an outline of 3
    // becomes a stroke of 6.
    const float texel = style.size / size;
    const int stroke = outline > 0 ? Clamp(std::round(outline / texel), 1, 60) : 0;
    while (!line.empty()) {
        const char32_t character = TakeCodePoint(line);
        if (character > ' ') {
            const AtlasRegion& glyph = _atlas.Find({character, style.weight, size, stroke});
            const Vec2 corner = origin + glyph.offset * texel;
            const Rect part = Grown(Whole, glyph.fringe);
            AddQuad(glyph, part, Within({corner, corner + glyph.size * texel}, part), Tint(color));
        }
        origin.x += Font::Advance(character, style.weight) * style.size;
    }
}

Texel Painter::Tint(Color color) const {
    Texel tint = Texel::Of(color);
    if (_additive) tint.a = 0;
    return tint;
}

const AtlasRegion* Painter::RegionFor(const Sprite& sprite, Vec2 size) {
    // What is stretched far one way, as a bar or the sky, has its detail the other way.
    const Vec2 scale = Abs(size * _localToScreen.scale / sprite.PixelSize());
    // Scales of 1 and 20 ask for 1.5, while 1 and 1.2 ask for 1.2.
    const auto [less, more] = std::minmax(scale.x, scale.y);
    return _atlas.Find(sprite.Source(), std::min(more, less * 1.5f), _mayBeLate);
}

void Painter::AddQuad(const AtlasRegion& region, Rect part, Rect rect, Texel tint) {
    const std::array positions = Corners(rect), uvs = Corners(Within({region.uvFrom, region.uvTo}, part));
    Patch patch;
    for (; patch.count < 4; ++patch.count) patch.corners[patch.count] = {positions[patch.count], uvs[patch.count]};
    // The cut is in local units, so it comes before the corners move to the screen; the clip is in
    // screen pixels and comes after.
    if (!_cut.empty()) patch.CutTo(_cut);

    bool crossesClip = false;
    for (Patch::Corner& corner : std::span(patch.corners.data(), patch.count)) {
        corner.position = _localToScreen.ToWorld(corner.position);
        crossesClip |= _clip && !_clip->Contains(corner.position);
    }
    if (crossesClip) patch.CutTo(Corners(*_clip));
    const int count = patch.count;
    if (count < 3) return;

    if (_list.batches.empty() || _list.batches.back().texture != region.texture) {
        _list.batches.push_back(DrawList::Batch(region.texture, _list.vertices.size(), _list.indices.size()));
    }
    DrawList::Batch& batch = _list.batches.back();
    for (int i = 0; i < count; ++i) {
        const auto [position, uv] = patch.corners[i];
        // Flips y to count from the top, and holds the uv within the texture, since a fringe may
        // reach past its edge.
        _list.vertices.push_back({{position.x, _screen.max.y - position.y}, tint, Whole.Nearest(uv)});
    }
    // A fan around corner 0: five corners give three triangles and 9 indices. `vertexCount` is
    // raised only afterwards, because here it is still the offset of this patch within its batch.
    for (int i = 2; i < count; ++i) {
        for (const int corner : {0, i - 1, i}) _list.indices.push_back(batch.vertexCount + corner);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

}  // namespace sandlark
