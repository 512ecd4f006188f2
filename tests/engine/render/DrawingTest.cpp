/*
 * Checks drawing from sprite order down to texture memory by inspecting the draw lists, atlas
 * regions and pixels that the code produces, without a real screen. Scene tests build objects from
 * JSON, run frames and ask the renderer for a list of vertices and batches. Lower-level tests
 * drive an atlas, a painter or a video clip directly, and an atlas must begin a frame before it is
 * asked for a region. A batch count of one is a recurring check, because a change of texture or
 * state would split the draw call.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/art/MarkedPicture.h"
#include "engine/art/Picture.h"
#include "engine/art/Svg.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Types.h"
#include "engine/render/VideoClip.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

using testing::ElementsAre;

class DrawingTest : public EngineTest {
protected:
    // The camera is built first for every test, since what lies outside its view is left out of
    // the frame.
    DrawingTest() : EngineTest(RegisterRenderTypes) { Build(R"({"Camera": {"components": {"Camera": {}}}})"); }

    static const DrawList& Frame() { return SystemOf<Renderer>().BuildFrame(nullptr, DrawQuality::Best); }

    /// The red bytes of the quads' tints, from back to front.
    static std::vector<int> Tints() {
        std::vector<int> tints;
        const DrawList& list = Frame();
        // A quad has four vertices, so one in four is enough to read each tint once.
        for (size_t index = 0; index < list.vertices.size(); index += 4) tints.push_back(list.vertices[index].color.r);
        return tints;
    }

    Ref<DamageStamp> StampAt(Vec2 point) {
        // Doubled braces are literal ones in the format string; only the single pairs take the
        // coordinates.
        return Build(fmt::format(R"({{"Stamp": {{"position": [{}, {}],
            "components": {{"DamageStamp": {{"sprite": "effects/wound", "size": 0.1}}}}}}}})",
                                 point.x, point.y))
            ->GetComponent<DamageStamp>();
    }
};

TEST_F(DrawingTest, SpritesSortByGroupThenOrderThenCreation) {
    // The red bytes name the expected places. Leg and Head have orders -9 and 9, but those count
    // only inside their group, so neither slips below A or above B. Far lies outside the view and
    // adds no quad.
    Build(R"({
        "A": {"components": {"SpriteRenderer": {"sprite": "items/Box", "color": "#010000"}}},
        "Doll": {"components": {"SortingGroup": {}}, "children": {
            "Head": {"components": {"SpriteRenderer": {"sprite": "items/Box", "color": "#030000", "order": 9}}},
            "Leg": {"components": {"SpriteRenderer": {"sprite": "items/Box", "color": "#020000", "order": -9}}}}},
        "B": {"components": {"SpriteRenderer": {"sprite": "items/Box", "color": "#040000"}}},
        "Far": {"position": [50, 0], "components": {"SpriteRenderer": {"sprite": "items/Box"}}}})");
    EXPECT_THAT(Tints(), ElementsAre(1, 2, 3, 4));

    Find("A").SetActive(false);
    EXPECT_THAT(Tints(), ElementsAre(2, 3, 4));
    // A sprite that is switched on again returns to its place by creation and does not move to the
    // front.
    Find("A").SetActive(true);
    EXPECT_THAT(Tints(), ElementsAre(1, 2, 3, 4));

    // The group's order now beats the ungrouped sprites, so the whole doll moves in front of B.
    Find<SortingGroup>("Doll")->SetOrder(1);
    EXPECT_THAT(Tints(), ElementsAre(1, 4, 2, 3));
    // Inside the group B is sorted by its own order, which falls between the leg's -9 and the
    // head's 9.
    Find("B").SetParent(Find("Doll"));
    EXPECT_THAT(Tints(), ElementsAre(1, 2, 4, 3));
    // B is now a child of the doll and goes with it, so only A is left.
    Destroy(Find("Doll"));
    RunFrames();
    EXPECT_THAT(Tints(), ElementsAre(1));
}

TEST_F(DrawingTest, AStampMarksTheEnabledSpritesUnderItAtItsFinalSize) {
    const Ref<SceneObject> hit = Build(R"({"Hit": {"position": [2, 0], "mirrored": true,
        "components": {"SpriteRenderer": {"sprite": "items/Box"}, "DestructibleSprite": {}}}})");
    const auto target = hit->GetComponent<DestructibleSprite>();
    // One copy shares the target's place but is disabled, and the other is enabled but out of
    // reach. Each rules out one reason for being marked.
    const auto off = Instantiate(target), far = Instantiate(target, Vec2{-2, 0});
    off->SetEnabled(false);
    const Vec2 beside{hit->GetComponent<SpriteRenderer>()->Bounds().max.x + 0.1f, 0};

    // At its own size of 0.1 the stamp does not reach the sprite, whose edge is 0.1 away.
    StampAt(beside);
    RunFrames();
    EXPECT_FALSE(target->IsDamaged());

    const Ref<DamageStamp> stamp = StampAt(beside);
    // The size changes after the stamp is created but before a frame runs. The stamp must mark at
    // the size it has by then, 0.5, which does reach the sprite.
    stamp->SetSize(stamp->Size() * 5);
    RunFrames();
    EXPECT_TRUE(target->IsDamaged());
    EXPECT_FALSE(off->IsDamaged());
    EXPECT_FALSE(far->IsDamaged());
    // A stamp is used up by its one marking and removes itself.
    EXPECT_FALSE(stamp);

    target->Rebuild();
    EXPECT_FALSE(target->IsDamaged());
}

TEST_F(DrawingTest, ARepaintedSpriteKeepsItsMarksOverTheNewPicture) {
    const Ref<SceneObject> head = Build(R"({"Head": {
        "components": {"SpriteRenderer": {"sprite": "ragdolls/Cop#Head"}, "DestructibleSprite": {}}}})");
    const auto face = head->GetComponent<DestructibleSprite>();
    face->Repaint(Sprite::Load("ragdolls/Default#Head"));
    // Changing the picture of an unmarked sprite must not count as damage.
    EXPECT_FALSE(face->IsDamaged());
    StampAt({0.05f, 0});
    RunFrames();
    face->Repaint(Sprite::Load("ragdolls/Cop#Head"));
    EXPECT_TRUE(face->IsDamaged());

    // The same marks over another picture look as if that picture had been marked.
    const Sprite wound = Sprite::Load("effects/wound"), cop = Sprite::Load("ragdolls/Cop#Head");
    const Pose place = Pose::Of({0.05f, 0.02f}, 30, {0.3f, 0.3f});
    const Sprite moved = MarkedPicture::Remarked(Sprite::Load("ragdolls/Default#Head").Marked(wound, place), cop);
    // The reference is the new picture marked directly. Both are drawn at the same size so that
    // their texels can be compared one by one.
    const Pixels expected = cop.Marked(wound, place).Source().RasteriseWhole(48, 48);
    const Pixels painted = moved.Source().RasteriseWhole(48, 48);
    const auto same = [](Texel a, Texel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    EXPECT_TRUE(std::ranges::equal(painted.texels, expected.texels, same));
    // Guards the check above: if the wound left no trace at all, the two pictures would be equal
    // for the wrong reason.
    EXPECT_FALSE(std::ranges::equal(painted.texels, cop.Source().RasteriseWhole(48, 48).texels, same));
    EXPECT_EQ(moved.Bounds(), cop.Bounds());
    // An empty sprite carries no marks, so the new picture comes back unchanged.
    EXPECT_EQ(MarkedPicture::Remarked(Sprite(), cop), cop);
}

TEST_F(DrawingTest, AWoundedCrowdStaysOneDrawCallThroughALongFight) {
    const Ref<SceneObject> limb = Build(R"({"Limb": {
        "components": {"SpriteRenderer": {"sprite": "ragdolls/Cop#Head"}, "DestructibleSprite": {}}}})");
    // Lays the crowd out in ten columns and five rows. Index 23 gives x = 3 - 4.5 = -1.5 and y = 2
    // - 2 = 0. The places repeat after 50, so a later index lands on the same figure as index %
    // 50.
    const auto place = [](int index) { return Vec2(index % 10 - 4.5f, index / 10 % 5 - 2); };
    std::vector<Ref<DestructibleSprite>> crowd;
    for (int index = 0; index < 50; ++index)
        crowd.push_back(Instantiate(limb->GetComponent<DestructibleSprite>(), place(index)));
    Camera::Main()->SetOrthographicSize(2.7f);

    // Each wound is a new picture, and together they would fill a page more than once.
    for (int frame = 0; frame < 130; ++frame) {
        // Ten figures are wounded in each frame. Frame 7 covers 70 to 79, which are figures 20 to
        // 29, so each one is renewed every five frames and 1300 wounds are made in all.
        for (int index = frame * 10; index < frame * 10 + 10; ++index) {
            // Clears the earlier wound first, so a figure carries one fresh mark and the marks do
            // not pile up.
            crowd[index % 50]->Rebuild();
            StampAt(place(index));
        }
        RunFrames();
        // One batch means that the whole crowd still shares one texture, even in a frame where the
        // atlas has to make room.
        ASSERT_EQ(Frame().batches.size(), 1u) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AFreshWoundShowsThePictureBeforeItUntilItsOwnRasterIsMade) {
    // Each call reads the picture anew. The loop below relies on the atlas treating every result
    // as a new picture that needs its own raster.
    const auto square = [] {
        return ReadSvg("square", "square", std::make_shared<const std::string>(R"(<svg viewBox="0 0 64 64">
            <rect width="64" height="64" fill="#808080"/></svg>)"));
    };
    Atlas atlas;
    atlas.BeginFrame(nullptr, true);
    const Sprite limb = square();
    // Copied out of the atlas, since the region is compared after many more pictures have been
    // added.
    const AtlasRegion unwounded = *atlas.Find(limb.Source(), 1, false);

    // New pictures until the frame's time for rasterising is spent and the next makes do with a sketch.
    atlas.BeginFrame(nullptr, false);
    // At scale 4 the 64 unit square would be far wider than 32, so a region no wider than that
    // shows that the time has run out. The limit on tries keeps the test from running forever if
    // it does not.
    for (int tries = 0; atlas.Find(square().Source(), 4, false)->size.x > 32; ++tries) ASSERT_LT(tries, 10000);
    const Sprite wounded = limb.Marked(Sprite::Load("effects/wound"), Pose::Of({}, 0, {0.1f, 0.1f}));
    // No time is left for the new raster, so the wounded limb borrows the region of the picture it
    // was made from.
    EXPECT_EQ(atlas.Find(wounded.Source(), 1, false)->uvFrom, unwounded.uvFrom);
    const Sprite woundedTwice = wounded.Marked(Sprite::Load("effects/wound"), Pose::Of({0.1f, 0}, 0, {0.1f, 0.1f}));
    // The picture just before this one has no raster either, so the search must go back two steps
    // to the unwounded limb.
    EXPECT_EQ(atlas.Find(woundedTwice.Source(), 1, false)->uvFrom, unwounded.uvFrom);

    // In this frame the raster is made at once, as in the first one, so the limb gets a region of
    // its own and stops borrowing.
    atlas.BeginFrame(nullptr, true);
    const AtlasRegion own = *atlas.Find(woundedTwice.Source(), 1, false);
    EXPECT_NE(own.uvFrom, unwounded.uvFrom);
    EXPECT_EQ(own.size, unwounded.size);
}

TEST_F(DrawingTest, ClippingCutsShapesAndTextWithoutBreakingTheBatch) {
    DrawList list;
    Atlas atlas;
    atlas.BeginFrame(nullptr, true);
    Painter painter(list, atlas, {200, 200});
    painter.Begin({});
    // The clip is the middle 100 by 100 pixels. The shapes are 180 wide and turned by 30 degrees
    // about its centre, so they stick out on every side and are cut along slanted edges.
    painter.SetClip(Rect{{50, 50}, {150, 150}});
    painter.SetPose(Pose::Of({100, 100}, 30));
    painter.DrawSliced(Sprite::Load("ui/panel"), {{-90, -90}, {90, 90}});
    painter.DrawFilled(Sprite::Load("ui/circle"), {{-90, -90}, {90, 90}}, {}, FillFrom::Clockwise, 0.7f);
    painter.DrawText("Песочница ışığı", {-90, 0}, {.outline = 2});

    // The clip is applied by cutting the geometry. A clip set as drawing state would need a batch
    // of its own.
    EXPECT_EQ(list.batches.size(), 1u);
    for (const DrawList::Vertex& vertex : list.vertices) {
        // The nearest point of a rectangle to a point inside it is that point itself, so a vertex
        // passes only when it lies within the clip.
        EXPECT_TRUE(Near(vertex.position, Rect({50, 50}, {150, 150}).Nearest(vertex.position)));
    }
}

/// The quads of one tiled strip, 100 by 40 pixels in tiles of 40, as their corners' extents on the screen and in
/// the texture.
std::vector<std::pair<Rect, Rect>> TiledQuads(Vec2 offset) {
    DrawList list;
    Atlas atlas;
    atlas.BeginFrame(nullptr, true);
    Painter painter(list, atlas, {200, 200});
    painter.Begin({});
    painter.DrawTiled(Sprite::Load("ui/round"), {{0, 0}, {100, 40}}, {40, 40}, {}, offset);
    std::vector<std::pair<Rect, Rect>> quads;
    for (size_t first = 0; first + 4 <= list.vertices.size(); first += 4) {
        // Both extents start at the first corner and grow over all four, so the result does not
        // depend on the order in which the corners are written.
        Rect place{list.vertices[first].position, list.vertices[first].position};
        Rect uv{list.vertices[first].uv, list.vertices[first].uv};
        for (size_t index = first; index < first + 4; ++index) {
            for (auto [rect, point] :
                 {std::pair{&place, list.vertices[index].position}, {&uv, list.vertices[index].uv}}) {
                rect->min = {std::min(rect->min.x, point.x), std::min(rect->min.y, point.y)};
                rect->max = {std::max(rect->max.x, point.x), std::max(rect->max.y, point.y)};
            }
        }
        quads.emplace_back(place, uv);
    }
    // Sorted from left to right and then by y, so that tests can pick a tile by its index.
    std::ranges::sort(quads, {}, [](const auto& quad) { return std::pair{quad.first.min.x, quad.first.min.y}; });
    return quads;
}

TEST_F(DrawingTest, ATiledSpriteSlidesWithinItsRepeatsByTheFractionOfItsOffset) {
    // Collects the edges along one axis. Rounding and the set merge the edge shared by two
    // neighbours, so tiles at 0-40, 40-80 and 80-100 give 0, 40, 80 and 100.
    const auto edges = [](Vec2 offset, float Vec2::*axis) {
        std::set<float> found;
        for (const auto& [place, uv] : TiledQuads(offset)) {
            found.insert(std::round(place.min.*axis));
            found.insert(std::round(place.max.*axis));
        }
        return std::vector<float>(found.begin(), found.end());
    };
    EXPECT_THAT(edges({}, &Vec2::x), ElementsAre(0, 40, 80, 100));
    // A quarter of a 40 pixel tile is 10, so the first tile is cut to 30 and the next ends at 70.
    // Offsets of 1.25 and -0.75 differ from 0.25 by whole tiles and must look the same.
    for (const Vec2 quarter : {Vec2{0.25f, 0}, {1.25f, 0}, {-0.75f, 0}}) {
        EXPECT_THAT(edges(quarter, &Vec2::x), ElementsAre(0, 30, 70, 100)) << quarter.x;
    }
    // Screen pixels count down from the top: the quarter tile that the picture slides down by shows at the top.
    EXPECT_THAT(edges({0, 0.25f}, &Vec2::y), ElementsAre(160, 170, 200));

    // The first tile shows the right three quarters of the picture, the next one all of it.
    const auto quads = TiledQuads({0.25f, 0});
    ASSERT_EQ(quads.size(), 3u);
    const Rect cut = quads[0].second, whole = quads[1].second;
    // The right edges agree in the texture while the first tile is narrower, so it is the left
    // part that was cut off. Its share is 30 of 40 pixels, or 0.75.
    EXPECT_NEAR(cut.max.x, whole.max.x, 1e-5f);
    EXPECT_NEAR(cut.Size().x, 0.75f * whole.Size().x, 1e-5f);
}

/// Adds up the texture memory that the atlas asks for.
struct CountingStore final : TextureStore {
    void Create(int texture, int width, int height, Filter) override { areas[texture] = width * height; }
    // Writing to a texture that was not created or is already released fails the test.
    void Write(int texture, int, int, const Pixels&) override { EXPECT_TRUE(areas.contains(texture)); }
    void Release(int texture) override { areas.erase(texture); }

    std::map<int, int> areas;
};

TEST_F(DrawingTest, LargePicturesThatAreNoLongerShownAreReleased) {
    CountingStore store;
    const auto renderer = SceneObject::Create("Screen")->AddComponent<SpriteRenderer>();
    for (int frame = 0; frame < 40; ++frame) {
        // Each frame replaces the picture with a new large one, so the one before it is not shown
        // again.
        renderer->SetSprite(Sprite::FromPixels(Pixels(1024, 1024)));
        const DrawList& list = SystemOf<Renderer>().BuildFrame(&store);
        // The texture drawn in this very frame must not be among those released.
        EXPECT_TRUE(store.areas.contains(list.batches.at(0).texture));
    }
    // Forty pictures went through; without any release, the store would still hold the memory of
    // them all.
    EXPECT_LT(store.areas.size(), 20u);
}

TEST_F(DrawingTest, TextIsMeasuredByCharacterAndSurvivesBrokenUtf8) {
    // Both letters take two bytes in UTF-8, so measuring by byte would count four characters
    // instead of two.
    EXPECT_FLOAT_EQ(Font::Measure("Шı", FontWeight::Bold),
                    Font::Advance(U'Ш', FontWeight::Bold) + Font::Advance(U'ı', FontWeight::Bold));
    EXPECT_GT(Font::Advance(U'Ш', FontWeight::Bold), 2 * Font::Advance(U'ı', FontWeight::Bold));

    std::u32string characters;
    // The loop ends only because each call takes at least one byte, even from broken text. The
    // stray byte, the cut-off pair before z and the lone lead byte at the end each give one
    // replacement character, and the z after the broken pair is kept.
    for (std::string_view text = "\x80ş\xe2\x82z\xd0"; !text.empty();) characters += TakeCodePoint(text);
    EXPECT_TRUE(characters == U"\ufffdş\ufffdz\ufffd");
}

TEST_F(DrawingTest, AClipKeepsItsPaceAndLoops) {
    VideoClip clip("red_green_blue");
    std::string seen;
    for (int step = 0; step < 8; ++step) {
        const Texel texel = clip.Frame().Source().RasteriseWhole(1, 1).At(0, 0);
        seen += texel.r ? 'r' : texel.g ? 'g' : 'b';
        // Steps of slightly over 0.05 keep the samples off the frame changes. They fall at 0,
        // 0.051, 0.102 and so on, two to each colour, and the seventh, at 0.306, is red again
        // after the loop.
        clip.Advance(0.051f);
    }
    EXPECT_EQ(seen, "rrggbbrr");

    // The file has the first bytes of the format and nothing after them. The error must name the
    // file, so that a bad asset can be found.
    WriteAsset("clips/broken.webp", "RIFF");
    EXPECT_THAT(ErrorOf<AssetError>([] { VideoClip("broken"); }), testing::HasSubstr("clips/broken.webp"));
}

}  // namespace
}  // namespace sandlark
