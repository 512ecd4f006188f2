#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/AtlasPages.h"
#include "engine/render/DrawList.h"
#include "engine/render/Glyphs.h"

namespace sandlark {

class RasterPicture;

/// Where a raster lies in a texture.
struct AtlasRegion {
    int texture = 0;
    /// The texture coordinates of its bottom left and top right.
    Vec2 uvFrom;
    Vec2 uvTo;
    /// In texels.
    Vec2 size;
    /// How far, as a share of its size, it may be drawn into its transparent margin for a smooth edge.
    Vec2 fringe;
    /// For a glyph, as in `GlyphRaster`.
    Vec2 offset;
};

/// Rasterises pictures and glyphs when they are first drawn, at the size they are drawn at, and forgets the ones
/// that are no longer needed when room runs out. Small ones share pages; a large one has its own texture.
/// A region is good for the frame.
class Atlas {
public:
    Atlas();

    /// Unless `patient`, a picture makes do with a raster of the wrong size once the frame's time is spent.
    void BeginFrame(TextureStore* store, bool patient);
    /// Starts afresh, without a word to the store.
    void Forget();

    /// `scale` is screen pixels for each SVG pixel. Null only if it `mayBeLate`.
    const AtlasRegion* Find(Picture& picture, float scale, bool mayBeLate);
    const AtlasRegion& Find(const GlyphSpec& glyph);
    /// A white disc, which is also the paint for plain shapes.
    const AtlasRegion& Disc(float diameter);

private:
    struct Entry {
        AtlasRegion region;
        /// None for a texture of its own.
        std::optional<AtlasPages::Place> place;
        /// Of the raster within the texture.
        int x = 0;
        int y = 0;
        int rowsDone = 0;
        int version = -1;
        int64_t lastUsed = -1;

        bool IsComplete() const { return rowsDone == region.size.y; }
        int Area() const { return (region.size.x + 2) * (region.size.y + 2); }
    };

    Entry* Lookup(uint64_t key);
    Entry* NearestComplete(uint64_t picture, int tier);
    /// Forgets that an entry that is being removed was complete.
    void Dropped(uint64_t key);
    Entry& Add(uint64_t key, int width, int height);
    Entry& AddWithOwnTexture(uint64_t key, int width, int height, int margin, Filter filter);
    const AtlasRegion& Use(Entry& entry);
    /// Works on a picture's raster until it is complete or the frame has spent `budget` seconds. A sketch is made
    /// whole, and may be blurred.
    Entry* Produce(Picture& picture, int tier, double budget, bool sketch = false);
    const AtlasRegion& Mirror(const RasterPicture& picture);
    void AppendRows(Entry& entry, const Pixels& rows);
    void ReleaseOwnTextures();

    Sprite _disc;
    TextureStore* _store = nullptr;
    AtlasPages _pages;
    std::vector<int> _pageTextures;
    std::unordered_map<uint64_t, Entry> _entries;
    /// For each picture, a bit for each tier at which a raster of it was completed, though the page that held it may
    /// have been taken since: where `NearestComplete` looks.
    std::unordered_map<uint64_t, uint32_t> _completeTiers;
    std::vector<uint64_t> _withOwnTexture;
    int _nextTexture = 0;
    int _evictionsSwept = 0;
    int64_t _frame = 0;
    bool _patient = false;
    double _secondsSpent = 0;
    double _tracingSeen = 0;
};

}  // namespace sandlark
