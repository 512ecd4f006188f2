/*
 * Turns pictures and glyphs into regions of textures, rasterising on demand and caching the
 * results by a 64-bit key. BeginFrame comes before a frame's lookups: it starts the time count
 * anew and drops entries whose room was taken back. Find then returns a finished raster, or has
 * Produce work on one for as long as the frame's time allows while a raster of another tier stands
 * in. A returned region has gone through Use, which records that its room is needed in this frame.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/art/Picture.h"
#include "engine/art/Svg.h"

namespace sandlark {
namespace {

// Seconds a frame may spend on sharpening what it can already show, and on what it cannot show yet.
constexpr double SharpeningBudget = 0.001;
// Both budgets are held against the same running total, so sharpening stops after 1 ms while
// newcomers may go on until 3 ms are spent.
constexpr double NewcomerBudget = 0.003;
constexpr double Unlimited = std::numeric_limits<double>::infinity();

// What is rasterised in one go, in texels: a small part of a frame's budget.
constexpr int StripArea = 1 << 14;
// What a picture is first shown at, while it waits for its full size.
constexpr int NewcomerArea = 1 << 16;
// What stands in for a picture that cannot wait once the time is spent.
constexpr int SketchArea = 1 << 10;
constexpr float MaxRasterArea = 6 << 20;
// Leaves room for a margin of one texel on either side within the largest texture side.
constexpr float MaxRasterSide = AtlasPages::PageSize - 2;
constexpr int MaxOwnTextureArea = 16 << 20;

// A raster of tier t has 2^(t/2) texels for each SVG pixel. It is shown at 70 to 100 % of its size, which is
// sharp and does not shimmer.
constexpr int MinTier = -14;
constexpr int MaxTier = 10;

// A picture of 100 by 40 SVG pixels at tier 3 is scaled by 2^1.5 and becomes 283 by 113 texels.
// Neither side falls below two texels.
Vec2 RasterSize(const Picture& picture, int tier) {
    const Vec2 exact = picture.Bounds().Size() * (Sprite::PixelsPerUnit * std::exp2(tier / 2.f));
    return {std::max(2.f, std::round(exact.x)), std::max(2.f, std::round(exact.y))};
}

// Rounds up, so that a raster is normally shrunk when drawn: scale 1.5 gives 2 * log2(1.5) - 0.1 =
// 1.07 and so tier 2. The 0.1 lets a scale up to about 3.5 % above a step keep the lower tier, so
// 1.03 still gives tier 0.
int TierFor(float scale) {
    return scale > 0 ? Clamp(std::ceil(2 * std::log2(scale) - 0.1f), MinTier, MaxTier) : MinTier;
}

// Steps down until both area and longer side fit. With MaxRasterArea, 3000 by 3000 SVG pixels are
// too many at tier 0, but fit at tier -1 as 2121 by 2121.
int LowerUntilWithin(const Picture& picture, int tier, float area) {
    for (;; --tier) {
        const Vec2 size = RasterSize(picture, tier);
        if (size.x * size.y <= area && std::max(size.x, size.y) <= MaxRasterSide) return tier;
    }
}

// The tier fills the low byte as a signed number, so tier -3 is stored as 0xfd and TierBitOf casts
// it back. Picture ids must stay below 2^55, or they would reach bit 63, which marks a glyph.
uint64_t KeyOf(uint64_t picture, int tier) {
    return picture << 8 | static_cast<uint8_t>(tier);
}

bool IsGlyph(uint64_t key) {
    return key >> 63;
}

uint64_t PictureOf(uint64_t key) {
    return key >> 8;
}

// Tiers -14 to 10 map to bits 0 to 24, so a 32-bit mask holds them all.
uint32_t TierBit(int tier) {
    return uint32_t{1} << (tier - MinTier);
}

uint32_t TierBitOf(uint64_t key) {
    return TierBit(static_cast<int8_t>(key & 0xff));
}

uint64_t KeyOf(const Picture& picture, int tier) {
    return KeyOf(picture.Id(), tier);
}

// The fields are packed side by side without masking, so weight must stay below 128, and outline
// and size below 4096. A larger value would spill into its neighbour and could give two glyphs one
// key.
uint64_t KeyOf(const GlyphSpec& glyph) {
    return uint64_t{1} << 63 | static_cast<uint64_t>(glyph.weight) << 56 | static_cast<uint64_t>(glyph.outline) << 44 |
           static_cast<uint64_t>(glyph.size) << 32 | glyph.character;
}

// Texture rows run downwards, so the bottom left corner has the larger vertical coordinate. The
// fringe is half the margin as a share of the size: with a margin of 1, a raster 50 texels wide
// gets 0.5 / 50 = 0.01.
AtlasRegion RegionAt(int texture, Vec2 textureSize, Vec2 corner, Vec2 size, float margin) {
    return {texture, (corner + Vec2{0, size.y}) / textureSize, (corner + Vec2{size.x, 0}) / textureSize, size,
            Vec2{margin, margin} / size / 2};
}

}  // namespace

Atlas::Atlas()
    : _disc(ReadSvg(
          "disc", "disc",
          std::make_shared<const std::string>(R"(<svg viewBox="-8 -8 16 16"><circle r="8" fill="#ffffff"/></svg>)"))) {}

void Atlas::BeginFrame(TextureStore* store, bool patient) {
    // The cached regions name textures made in the previous store, so they mean nothing to a new
    // one.
    if (store != _store) Forget();
    _store = store;
    _patient = patient;
    // What the frame's game code spent on tracing counts against the frame's budget for rasterising.
    _secondsSpent = Picture::SecondsTracing() - std::exchange(_tracingSeen, Picture::SecondsTracing());
    _pages.BeginFrame();
    // The pages' BeginFrame may itself empty a block, so the sweep follows it. An unchanged count
    // means that no place was lost, and the walk over all entries is skipped.
    if (_evictionsSwept != _pages.Evictions()) {
        _evictionsSwept = _pages.Evictions();
        std::erase_if(_entries, [&](const auto& item) {
            if (!item.second.place || _pages.Holds(*item.second.place)) return false;
            Dropped(item.first);
            return true;
        });
    }
    // Must run before the frame number rises: until then, an entry last used in _frame is one that
    // the finished frame drew.
    ReleaseOwnTextures();
    ++_frame;
}

void Atlas::Forget() {
    _pages = {};
    _pageTextures.clear();
    _entries.clear();
    _completeTiers.clear();
    _withOwnTexture.clear();
    _nextTexture = 0;
}

const AtlasRegion* Atlas::Find(Picture& picture, float scale, bool mayBeLate) {
    if (typeid(picture) == typeid(RasterPicture)) return &Mirror(static_cast<RasterPicture&>(picture));

    int tier = TierFor(scale);
    // The common case: the wanted tier is already complete. A tier that had to be lowered to fit
    // is found further down, through Produce.
    if (Entry* entry = Lookup(KeyOf(picture, tier)); entry && entry->IsComplete()) return &Use(*entry);

    tier = LowerUntilWithin(picture, tier, MaxRasterArea);
    if (_patient) return &Use(*Produce(picture, tier, Unlimited));
    Entry* shown = NearestComplete(picture.Id(), tier);
    for (const uint64_t standIn : picture.StandIns()) {
        if (!shown) shown = NearestComplete(standIn, tier);
    }
    // Sharpening waits until there is something to show meanwhile.
    if (shown) {
        // Null means that time ran out. Rows finished so far stay in the entry, and a later frame
        // continues after them.
        Entry* sharp = Produce(picture, tier, SharpeningBudget);
        return &Use(sharp ? *sharp : *shown);
    }
    // Nothing can be shown yet, so a small raster comes first: at most 65536 texels, such as 256
    // by 256. Later frames find it as the nearest complete one and sharpen from there.
    Entry* entry = Produce(picture, LowerUntilWithin(picture, tier, NewcomerArea), NewcomerBudget);
    // A caller that cannot wait gets a sketch of at most 1024 texels, however much time has been
    // spent.
    if (!entry && !mayBeLate) entry = Produce(picture, LowerUntilWithin(picture, tier, SketchArea), Unlimited, true);
    return entry ? &Use(*entry) : nullptr;
}

const AtlasRegion& Atlas::Find(const GlyphSpec& glyph) {
    Entry* entry = Lookup(KeyOf(glyph));
    if (!entry) {
        GlyphRaster raster = RasteriseGlyph(glyph);
        // A glyph without texels still needs an entry, and a size of zero would make RegionAt
        // divide by zero.
        if (raster.pixels.texels.empty()) raster.pixels = Pixels(1, 1);
        entry = &Add(KeyOf(glyph), raster.pixels.width, raster.pixels.height);
        entry->region.offset = raster.offset;
        AppendRows(*entry, raster.pixels);
    }
    return Use(*entry);
}

const AtlasRegion& Atlas::Disc(float diameter) {
    // The disc is 16 SVG pixels wide, so a diameter of 64 means scale 4 and tier 4. The clamp
    // keeps the raster at 256 texels or less, small enough for a shared page.
    const int tier = TierFor(Clamp(diameter, 4, 256) / _disc.PixelSize().x);
    return Use(*Produce(_disc.Source(), tier, Unlimited));
}

Atlas::Entry* Atlas::Lookup(uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    Entry& entry = found->second;
    // A block can be emptied in the middle of a frame, before the next sweep, so an entry whose
    // place is lost counts as missing. Add then overwrites it under the same key.
    return !entry.place || _pages.Holds(*entry.place) ? &entry : nullptr;
}

Atlas::Entry* Atlas::NearestComplete(uint64_t picture, int tier) {
    const auto found = _completeTiers.find(picture);
    if (found == _completeTiers.end()) return nullptr;
    for (int distance = 0; distance <= MaxTier - MinTier; ++distance) {
        // The larger raster is tried first at each distance, as shrinking looks better than
        // stretching: from tier 3 the order is 3, 4, 2, 5, 1.
        for (const int other : {tier + distance, tier - distance}) {
            if (other < MinTier || other > MaxTier || !(found->second & TierBit(other))) continue;
            if (Entry* entry = Lookup(KeyOf(picture, other)); entry && entry->IsComplete()) return entry;
        }
    }
    return nullptr;
}

void Atlas::Dropped(uint64_t key) {
    if (IsGlyph(key)) return;
    const auto found = _completeTiers.find(PictureOf(key));
    if (found == _completeTiers.end()) return;
    found->second &= ~TierBitOf(key);
    if (!found->second) _completeTiers.erase(found);
}

Atlas::Entry& Atlas::Add(uint64_t key, int width, int height) {
    // With its margins a raster must fit in a block of 512, so a side of 510 still shares a page
    // and 511 does not.
    if (std::max(width, height) + 2 > AtlasPages::BlockSize) {
        return AddWithOwnTexture(key, width, height, 1, Filter::Smooth);
    }
    const AtlasPages::Place place = _pages.Allocate(width + 2, height + 2);
    // Pages open one at a time and in order, so a page number equal to the count of textures means
    // a page that has just been opened.
    if (place.page == std::ssize(_pageTextures)) {
        _pageTextures.push_back(_nextTexture++);
        if (_store) _store->Create(_pageTextures.back(), AtlasPages::PageSize, AtlasPages::PageSize, Filter::Smooth);
    }
    const int x = place.x + 1, y = place.y + 1;
    const Vec2 pageSize(AtlasPages::PageSize, AtlasPages::PageSize);
    return _entries[key] = {RegionAt(_pageTextures[place.page], pageSize, Vec2(x, y), Vec2(width, height), 1), place, x,
                            y};
}

Atlas::Entry& Atlas::AddWithOwnTexture(uint64_t key, int width, int height, int margin, Filter filter) {
    const int texture = _nextTexture++;
    const Vec2 corner(margin, margin), size(width, height);
    if (_store) _store->Create(texture, width + 2 * margin, height + 2 * margin, filter);
    _withOwnTexture.push_back(key);
    return _entries[key] = {RegionAt(texture, size + corner * 2, corner, size, margin), std::nullopt, margin, margin};
}

const AtlasRegion& Atlas::Use(Entry& entry) {
    // The area is added once a frame, however often the entry is drawn. Counting it again would
    // make a sparse block look full to BeginFrame.
    if (entry.lastUsed != _frame && entry.place) _pages.Use(*entry.place, entry.Area());
    entry.lastUsed = _frame;
    return entry.region;
}

Atlas::Entry* Atlas::Produce(Picture& picture, int tier, double budget, bool sketch) {
    Entry* entry = Lookup(KeyOf(picture, tier));
    while (!entry || !entry->IsComplete()) {
        // Checked between strips only, so the last strip may overrun the budget. With Unlimited
        // this never returns null.
        if (_secondsSpent >= budget) return nullptr;
        const auto start = std::chrono::steady_clock::now();
        const Vec2 size = RasterSize(picture, tier);
        const int width = size.x, height = size.y;
        if (!entry) entry = &Add(KeyOf(picture, tier), width, height);
        // Marks the unfinished raster too, so that its block does not look idle while rows are
        // added over several frames.
        Use(*entry);
        const int rowsLeft = height - entry->rowsDone;
        // A raster no larger than a newcomer's costs hardly more in one go than in a strip.
        const bool inOneGo = budget == Unlimited || width * height <= NewcomerArea;
        // A raster 1000 texels wide gets 16384 / 1000 = 16 rows a strip. MaxRasterSide keeps the
        // width below StripArea, so a strip has at least one row.
        const int rowCount = inOneGo ? rowsLeft : std::min(rowsLeft, StripArea / width);
        AppendRows(*entry, sketch ? picture.Sketch(width, height)
                                  : picture.Rasterise(width, height, entry->rowsDone, rowCount));
        _secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    _completeTiers[picture.Id()] |= TierBit(tier);
    return entry;
}

const AtlasRegion& Atlas::Mirror(const RasterPicture& picture) {
    const Pixels& pixels = picture.Content();
    Entry* entry = Lookup(KeyOf(picture, 0));
    if (!entry) entry = &AddWithOwnTexture(KeyOf(picture, 0), pixels.width, pixels.height, 0, picture.Filtering());
    // A new entry has version -1, which differs from any version counted from zero, so its content
    // is written at first use. After that, only a changed version costs a write.
    if (entry->version != picture.Version() && _store) _store->Write(entry->region.texture, 0, 0, pixels);
    entry->version = picture.Version();
    return Use(*entry);
}

// The transparent margin is written along with them, over whatever lay there before.
void Atlas::AppendRows(Entry& entry, const Pixels& rows) {
    const int firstRow = entry.rowsDone;
    // Counted even without a store, since Produce loops until all rows are done.
    entry.rowsDone += rows.height;
    if (!_store) return;
    // The margin rows go with the first and the last strip: 40 rows in strips of 16, 16 and 8 are
    // written as 17, 16 and 9.
    const int above = firstRow == 0 ? 1 : 0, below = entry.IsComplete() ? 1 : 0;
    Pixels framed(rows.width + 2, above + rows.height + below);
    for (int y = 0; y < rows.height; ++y)
        std::copy_n(&rows.texels[y * rows.width], rows.width, &framed.At(1, above + y));
    _store->Write(entry.region.texture, entry.x - 1, entry.y + firstRow - above, framed);
}

void Atlas::ReleaseOwnTextures() {
    int64_t area = 0;
    for (const uint64_t key : _withOwnTexture) area += _entries.at(key).Area();
    while (area > MaxOwnTextureArea) {
        const auto oldest =
            std::ranges::min_element(_withOwnTexture, {}, [&](uint64_t key) { return _entries.at(key).lastUsed; });
        const Entry& entry = _entries.at(*oldest);
        // If even the oldest was drawn in the last frame, all of them were, and the total may stay
        // above the limit.
        if (entry.lastUsed == _frame) return;
        area -= entry.Area();
        if (_store) _store->Release(entry.region.texture);
        Dropped(*oldest);
        _entries.erase(*oldest);
        // Comes last, because the key that oldest points to is needed by the calls above.
        _withOwnTexture.erase(oldest);
    }
}

}  // namespace sandlark
