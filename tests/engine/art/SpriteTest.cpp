/*
 * Checks how a picture name becomes pixels, bounds and an outline, with small drawings whose
 * results can be worked out by hand. A name may pick out one group after "#" or lay a second
 * picture over the first with "+", and both forms are loaded, rasterised and sampled here.
 * Coordinates are divided by 100 and y is turned upwards, with the drawing's origin as the pivot,
 * while pixel rows count from the top.
 */
#include <gmock/gmock.h>

#include "engine/art/Picture.h"
#include "engine/scene/Fields.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr Texel Red{255, 0, 0, 255};
constexpr Texel Blue{0, 0, 255, 255};

class SpriteTest : public EngineTest {
protected:
    SpriteTest() {
        // An L-shaped block with two extras. The group is moved far away and fully transparent, so
        // it shows only when loaded by itself, and the small square in the corner is not joined to
        // the L, so the outline has to leave it out.
        WriteAsset("art/Ell.svg", R"svg(<svg viewBox="-10 -30 40 40" data-border="1 2 3 4">
            <path d="M-10 -30H10V-10H30V10H-10Z" fill="#ff0000"/>
            <g id="Tip" data-box="0 0 20 10" transform="translate(500 0)" opacity="0">
                <g><rect width="10" height="10" fill="#0000ff"/></g><rect x="10" width="10" height="10" fill="#ff0000"/>
            </g><rect x="25" y="-30" width="5" height="5" fill="#ff0000"/></svg>)svg");
        WriteAsset("art/Paint.svg", R"(<svg viewBox="0 0 8 8"><rect y="4" width="8" height="4" fill="#0000ff"/>
            <rect x="4" width="4" height="4" fill="#0000ff"/></svg>)");
    }
};

TEST_F(SpriteTest, APieceIsItsWholeGroupAroundItsOwnPivotWithoutItsPlacement) {
    const Sprite whole = Sprite::Load("Ell"), tip = Sprite::Load("Ell#Tip");
    EXPECT_TRUE(Near(whole.Bounds().min, {-0.1f, -0.1f}));
    EXPECT_TRUE(Near(whole.Bounds().max, {0.3f, 0.3f}));
    EXPECT_EQ(whole.Border(), SpriteBorder(1, 2, 3, 4));
    EXPECT_TRUE(Near(tip.Bounds().min, {0, -0.1f}));

    // The inner group closes before the red square is drawn, so a piece cut off at the first
    // closing tag would have no red in its right half.
    const Pixels pixels = tip.Source().RasteriseWhole(40, 20);
    EXPECT_EQ(pixels.At(1, 18), Blue);
    EXPECT_EQ(pixels.At(38, 1), Red);
}

TEST_F(SpriteTest, AnOverlayIsStretchedOverItsBaseAndMaskedByIt) {
    // The 8-unit overlay is stretched to 40 pixels. It leaves the top left unpainted, so red stays
    // there; at the bottom right it covers the base; at the top right it paints where the base has
    // nothing, and that must stay empty.
    const Pixels pixels = Sprite::Load("Ell+Paint").Source().RasteriseWhole(40, 40);
    EXPECT_EQ(pixels.At(10, 10), Red);
    EXPECT_NEAR(pixels.At(30, 30).b, 255, 1);
    EXPECT_EQ(pixels.At(25, 12), Texel());
}

TEST_F(SpriteTest, StripsAddUpToTheWholePicture) {
    for (const char* name : {"backdrop/Sky", "backdrop/Sun", "items/Box+effects/cracks"}) {
        Picture& picture = Sprite::Load(name).Source();
        // The strip is 20 rows of the same 90 by 100 picture, starting at row 37, so its row y is
        // compared with row y + 37 of the whole.
        const Pixels whole = picture.RasteriseWhole(90, 100), strip = picture.Rasterise(90, 100, 37, 20);
        int different = 0;
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < strip.width; ++x) different += std::abs(strip.At(x, y).g - whole.At(x, y + 37).g) > 3;
        }
        EXPECT_LT(different, 30) << name;  // Of 1800: a few edge pixels round the other way.
    }
}

TEST_F(SpriteTest, AFaultNamesTheFieldAndThePicture) {
    // In turn, a text that ends within a tag, a picture without height and one without a viewBox.
    WriteAsset("art/Cut.svg", R"(<svg viewBox="0 0 8 8"><rect)");
    WriteAsset("art/Flat.svg", R"(<svg viewBox="0 0 8 0"></svg>)");
    WriteAsset("art/Boxless.svg", R"(<svg></svg>)");
    const std::pair<std::string, std::string> cases[] = {{"Nothing", "art/Nothing.svg"},     {"Ell#Wing", "Wing"},
                                                         {"Ell+Nothing", "art/Nothing.svg"}, {"Cut", "art/Cut.svg"},
                                                         {"Flat", "art/Flat.svg"},           {"Boxless", "viewBox"}};
    for (const auto& [name, named] : cases) {
        // Parsed under a file name of its own, so the error can be checked for the file and the
        // field that refer to the picture, not just for the picture.
        const Value data = Value::Parse(R"({"picture": ")" + name + "\"}", "thing.json");
        Sprite sprite;
        EXPECT_THAT(ErrorOf<AssetError>([&] { Codec<Sprite>::Read(sprite, data["picture"], {}); }),
                    AllOf(HasSubstr("thing.json"), HasSubstr("picture"), HasSubstr(named)));
    }
}

// Adds up signed triangles around the origin, so the result is positive for corners listed
// counterclockwise and negative for the other direction. The modulo closes the ring from the last
// corner to the first.
float Area(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
    return area;
}

TEST_F(SpriteTest, TheOutlineFollowsTheLargestPartAndKeepsABlockUpright) {
    // The L has six corners and covers 1200 square units, which is 0.12 after the division by 100
    // in both directions. The separate square would add to both numbers.
    EXPECT_EQ(Sprite::Load("Ell").Outline().size(), 6u);
    EXPECT_NEAR(Area(Sprite::Load("Ell").Outline()), 0.12f, 0.003f);

    // The corners are rounded by only 2 of 50 units, and the outline still has to come out as
    // exactly four square corners.
    WriteAsset("art/Block.svg", R"(<svg viewBox="0 0 50 50"><rect width="50" height="50" rx="2"/></svg>)");
    EXPECT_THAT(Sprite::Load("Block").Outline(),
                testing::ElementsAre(Vec2{0, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0}, Vec2{0, 0}));
}

TEST_F(SpriteTest, EveryItemHasASimpleOutline) {
    // True if p and q lie on opposite sides of the line through a and b. Two edges cross only if
    // this holds both ways round; a mere touch gives a product of 0 and does not count.
    const auto separates = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) { return Cross(b - a, p - a) * Cross(b - a, q - a) < 0; };
    for (const std::string& name : Resources::Files().List("art/items", ".svg")) {
        const std::vector<Vec2>& points = Sprite::Load("items/" + name).Outline();
        EXPECT_LE(points.size(), 24u) << name;
        EXPECT_GT(Area(points), 0) << name;
        for (size_t i = 0; i < points.size(); ++i) {
            // Starts two further on, since neighbouring edges share a corner. That also keeps i +
            // 1 within the list without a modulo. The last edge ends at the first corner, and the
            // check that a differs from d leaves out that shared corner.
            for (size_t j = i + 2; j < points.size(); ++j) {
                const Vec2 a = points[i], b = points[i + 1], c = points[j], d = points[(j + 1) % points.size()];
                EXPECT_FALSE(a != d && separates(a, b, c, d) && separates(c, d, a, b)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace sandlark
