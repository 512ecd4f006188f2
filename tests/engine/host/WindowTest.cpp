/*
 * Draws small scenes into an offscreen window, saves them as PNG and checks single pixels or the
 * darkest one. Show sets up camera and object, and Shot reads the picture back. The window belongs
 * to the fixture, so it stays the same when a test restarts the engine.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/art/Pixels.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Types.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

constexpr int Side = 200;

class WindowGlTest : public EngineTest {
protected:
    WindowGlTest() : EngineTest(RegisterRenderTypes) {
        // The rectangle overlaps the view box on all sides, so the sprite is white right up to its
        // edge.
        WriteAsset("art/White.svg", R"(<svg viewBox="-20 -20 40 40">
            <rect x="-30" y="-30" width="60" height="60" fill="#ffffff"/></svg>)");
    }

    /// Two world units across.
    void Show(const std::string& background, const std::string& thing) {
        engine->SetScreenSize(window.PixelSize());
        Build(R"({"Camera": {"components": {"Camera": {"size": 1, "clearColor": ")" + background +
              R"("}}}, "Thing": )" + thing + "}");
    }

    Pixels Shot() {
        const std::string path = options.dataDirectory + ".png";
        window.SavePng(path);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file(IMG_Load(path.c_str()), SDL_FreeSurface);
        Pixels shot(Side, Side);
        // Copies exactly Side rows of Side texels, so the saved picture must not be smaller than
        // that.
        SDL_ConvertPixels(Side, Side, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                          shot.texels.data(), Side * sizeof(Texel));
        return shot;
    }

    // Green tells white from both black and blue, the other colours used as backgrounds.
    int DarkestOnScreen() { return std::ranges::min(Shot().texels, {}, &Texel::g).g; }

    Window window{{.width = Side, .height = Side, .offscreen = true}};
};

TEST_F(WindowGlTest, TilesShowNoSeamsAtAnyZoom) {
    // Black would shine through any seam. The odd position keeps tile borders off whole pixels,
    // and 30 units cover the 18 that are visible at size 9.
    Show("#000000", R"({"position": [0.013, 0.027],
        "components": {"SpriteRenderer": {"sprite": "White", "size": 30, "tiled": true}}})");
    for (const float size : {0.21f, 0.77f, 1.f, 3.3f, 9.f}) {
        Camera::Main()->SetOrthographicSize(size);
        EXPECT_GE(DarkestOnScreen(), 250) << size;
    }
}

TEST_F(WindowGlTest, EdgesHaveNoDarkFringe) {
    // White lies on white, so a darker pixel can come only from how the slanted edges are blended.
    Show("#ffffff", R"({"rotation": 20, "components": {"SpriteRenderer": {"sprite": "White"},
        "LineRenderer": {"points": [[-1, 0.5], [1, 0.9]]}}})");
    EXPECT_GE(DarkestOnScreen(), 250);
}

TEST_F(WindowGlTest, AWoundShowsWhereItStruckAMirroredSpriteAlsoInALaterEngine) {
    for (int run = 0; run < 2; ++run, Restart()) {
        Show("#0000ff", R"({"mirrored": true, "rotation": 90, "scale": 3,
            "components": {"SpriteRenderer": {"sprite": "White"}, "DestructibleSprite": {}}})");
        Build(R"({"Stamp": {"position": [0.55, 0.3],
            "components": {"DamageStamp": {"sprite": "effects/wound", "size": 0.5}}}})");
        RunFrames();
        const Pixels shot = Shot();
        // At 100 pixels per unit the stamp at (0.55, 0.3) lands on pixel (155, 70). The next two
        // pixels are its reflections across the vertical and horizontal middle, where a wrongly
        // mapped wound would appear.
        EXPECT_LT(shot.At(155, 70).g, 128);
        EXPECT_GT(shot.At(45, 70).g, 250);
        EXPECT_GT(shot.At(155, 130).g, 250);
        // Here the sprite is cut through and the blue background shows.
        EXPECT_EQ(shot.At(163, 70), Texel(0, 0, 255, 255));
    }
}

TEST(WindowTest, ADriverThatShowsNothingIsNoDisplay) {
    // The override priority beats a driver chosen in the environment, and the reset keeps the hint
    // from reaching later tests.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_THAT(ErrorOf<DisplayError>([] { Window window({}); }), testing::HasSubstr("no usable display"));
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace sandlark
