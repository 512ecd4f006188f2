#pragma once

#include <optional>
#include <span>

#include "engine/art/Sprite.h"
#include "engine/render/Font.h"

namespace sandlark {

class Atlas;
struct AtlasRegion;
struct DrawList;

/// Where a partly filled picture starts. The radial ones sweep round from the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// Adds shapes to the frame's draw list, each over the ones before. Coordinates are local (see `SetPose`), y up.
/// What is invisible, off screen or outside the clip is dropped early; an empty sprite draws nothing.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, Vec2 screenSize) : _list(list), _atlas(atlas), _screen{{}, screenSize} {}

    /// For the renderer: starts a drawable whose space lies on the screen as `toScreen` says.
    void Begin(const Pose& toScreen);

    /// Places the local coordinates of the calls that follow within the drawable's space.
    void SetPose(const Pose& pose);
    /// Cuts what follows to a rectangle in the drawable's space (not local). It costs no draw call.
    void SetClip(std::optional<Rect> clip);
    /// Lets pictures that were never drawn before appear a few frames late rather than hold up this one.
    /// Meant for the interface, where a page of icons opens at once.
    void AllowLatePictures() { _mayBeLate = true; }
    /// Makes what follows add light instead of covering.
    void SetAdditive(bool additive) { _additive = additive; }
    /// Whether any of a local rectangle can be seen.
    bool Shows(Rect rect) const;

    void DrawRect(Rect rect, Color color);
    /// Stretches the sprite's bounds over `rect`.
    void DrawSprite(const Sprite& sprite, Rect rect, Color color = {});
    /// The same, but its border keeps `borderScale` local units for each SVG pixel, or shrinks evenly to fit.
    void DrawSliced(const Sprite& sprite, Rect rect, Color color = {}, float borderScale = 1);
    /// `DrawSliced`, cut down to the fraction `amount`.
    void DrawFilled(const Sprite& sprite, Rect rect, Color color, FillFrom from, float amount, float borderScale = 1);
    /// Repeats the sprite at `tileSize` from the top left of `rect`, without seams. `offset`, in tiles, slides the
    /// picture within the repeats: a growing x moves it left, a growing y down.
    void DrawTiled(const Sprite& sprite, Rect rect, Vec2 tileSize, Color color = {}, Vec2 offset = {});
    /// `DrawSprite`, cut down to a convex polygon of at most 16 points.
    void DrawPiece(const Sprite& sprite, Rect rect, std::span<const Vec2> polygon, Color color = {});
    /// A smooth-edged stroke.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color, bool roundCaps = true);
    /// One line of UTF-8 that starts at `origin` on its baseline.
    void DrawText(std::string_view line, Vec2 origin, const TextStyle& style);

private:
    Texel Tint(Color color) const;
    /// The raster that suits the sprite at `size` local units, or null while there is none.
    const AtlasRegion* RegionFor(const Sprite& sprite, Vec2 size);
    void DrawGlyphs(std::string_view line, Vec2 origin, const TextStyle& style, float outline, Color color);
    /// Shows `part` of a region (0 to 1 across it, y up) in the local `rect`.
    void AddQuad(const AtlasRegion& region, Rect part, Rect rect, Texel tint);

    DrawList& _list;
    Atlas& _atlas;
    Rect _screen;
    Pose _spaceToScreen;
    Pose _localToScreen;
    /// In screen pixels.
    std::optional<Rect> _clip;
    /// A convex local polygon that quads are cut down to.
    std::span<const Vec2> _cut;
    bool _mayBeLate = false;
    bool _additive = false;
};

}  // namespace sandlark
