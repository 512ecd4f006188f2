/*
 * Plays the rescue mode with simulated fingers and checks what the player would meet. A test opens
 * a level, presses on its start and draws a line that spends ink. Lifting the finger turns the
 * line into a falling shelter, frees the ragdoll and lets the chasers out, and the level then ends
 * by a touch or by the countdown. The order matters: nothing is chasing before the release, and
 * one shelter ends the drawing for that level. Most rules are tried in small arena levels, while
 * the last test walks through the twenty real ones.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/save/GameData.h"
#include "core/save/SandboxData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "event_modes/path_drawing/Markers.h"
#include "event_modes/rescue/RescueRagdoll.h"
#include "event_modes/rescue/RescueRagdollLevel.h"
#include "event_modes/rescue/Threats.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::rescue {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The levels of the test scene.
enum ArenaLevel { Open = 1, Swift, Mine, Ambush, Swarm, Dry };

/// An arch over the ragdoll of most levels, from the start at (-3, -2.7).
const std::vector<Vec2> Arch{{-3, -2.7f}, {-1, -3.38f}, {-1, -0.9f}, {1, -0.9f}, {1, -3.38f}};
/// A stroke from that start that shelters nothing.
const std::vector<Vec2> Stub{{-3, -2.7f}, {-3.4f, -1.8f}};

// The helpers look their objects up anew at each call, so they stay valid after a test opens
// another level. What they return belongs to the scene open at that moment.
class RescueTest : public EventModeTest {
protected:
    void OpenArena(ArenaLevel level) { OpenLevel("RescueArena", level); }

    /// Presses on the first point, moves along the way in steps of 0.08 units, a frame each, and lets go.
    void Draw(const std::vector<Vec2>& way, bool release = true, int finger = 0) {
        // The way needs at least one point, and the press must hit the level's start for a line to
        // begin.
        game->Down(OnScreen(way.front()), finger);
        for (size_t index = 1; index < way.size(); ++index) {
            // Rounding up keeps a step from exceeding 0.08: a stretch of 3 units gives 37.5, so 38
            // steps. The lower bound of 1 makes even two equal points send a move.
            const int steps = std::max(1, static_cast<int>(std::ceil(Distance(way[index - 1], way[index]) / 0.08f)));
            for (int step = 1; step <= steps; ++step) {
                game->Move(OnScreen(Lerp(way[index - 1], way[index], static_cast<float>(step) / steps)), finger);
            }
        }
        // Without the release the finger stays down, so a test can look at the line and the ink
        // before the shelter exists.
        if (release) game->Up(finger);
    }

    std::vector<Ref<SceneObject>> Chasers() { return game->Find("@RescueEnemy"); }
    std::vector<Ref<SceneObject>> Shelters() { return game->Find("Mesh"); }
    Ref<LineRenderer> Line() { return Find<LineRenderer>("Shelter/Line"); }
    // Runs from 1, the full supply, down to 0.
    float Ink() { return Find<Slider>("*/Ink/Bar")->Value(); }
    std::vector<Ref<RescueRagdollPart>> Parts() {
        std::vector<Ref<RescueRagdollPart>> parts;
        for (const auto& limb : game->Find("@RescueRagdollPart"))
            parts.push_back(limb->GetComponent<RescueRagdollPart>());
        return parts;
    }
    /// The limbs whose joints hold.
    int Joined() {
        int joined = 0;
        for (const auto& part : Parts()) {
            const Ref<Joint> joint = part->Object().GetComponent<Joint>();
            // A limb without a joint adds nothing, so the sum may be below the number of parts
            // even when the ragdoll is whole. Compare it with an earlier count, not with the size
            // of Parts().
            joined += joint && joint->Enabled();
        }
        return joined;
    }
    std::string LevelName() { return Find("@RescueRagdollLevel").Name(); }
};

TEST_F(RescueTest, TheMenusCardOpensTheRescue) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The card need not be showing, and tapping it is only possible when it is.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/EventsView/RescueRagdoll", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "RescueRagdoll");
    EXPECT_EQ(LevelName(), "Level01");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 6);
}

TEST_F(RescueTest, TheFirstLevelShowsTheFingerAroundItsWayUntilShortlyAfterATap) {
    OpenLevel("RescueRagdoll", 1);
    ASSERT_TRUE(Shows("Tutorial/Finger"));
    std::vector<Vec2> visited;
    for (int frame = 0; frame < 150; ++frame) {
        game->RunFrame();
        visited.push_back(Find("Tutorial/Finger").Position());
    }
    for (const char* point : {"Tutorial/P0", "Tutorial/P1", "Tutorial/P2", "Tutorial/P3"}) {
        const Vec2 place = Find(point).Position();
        // The finger is seen once a frame and may pass a point between two frames, so coming
        // within 0.15 units counts as a visit.
        EXPECT_TRUE(std::ranges::any_of(visited, [&](Vec2 at) { return Distance(at, place) < 0.15f; })) << point;
    }
    game->Wait(4);
    EXPECT_TRUE(Shows("Tutorial/Finger")) << "it went without a tap";
    TapAt(OnScreen({4, 0}));
    // Still there after 0.3 seconds and gone after 0.3 + 0.4 = 0.7, so the hiding must fall
    // between the two.
    game->Wait(0.3f);
    EXPECT_TRUE(Shows("Tutorial/Finger")) << "it went at once";
    game->Wait(0.4f);
    EXPECT_FALSE(Shows("Tutorial/Finger"));

    OpenLevel("RescueRagdoll", 2);
    EXPECT_FALSE(Shows("Tutorial/Finger"));
}

TEST_F(RescueTest, OnlyAPressOnTheStartDrawsAndTheLineSpendsInkAndStopsAtTheFence) {
    OpenArena(Open);
    // The nearest of these lies one unit beside the start at (-3, -2.7), so the start must not
    // answer to presses that far off.
    for (const Vec2 off : {Vec2{-2, -2.7f}, Vec2{0, -2}, Vec2{0, -4.5f}, Vec2{4, 1}}) {
        Draw({off, off + Vec2{1, 1.5f}});
        EXPECT_EQ(Line()->PositionCount(), 0) << off.x << ' ' << off.y;
        EXPECT_THAT(Shelters(), IsEmpty()) << off.x << ' ' << off.y;
        EXPECT_EQ(Ink(), 1) << off.x << ' ' << off.y;
    }

    float ink = 1;
    game->Down(OnScreen({-3, -2.7f}));
    // The finger goes up to y = 0.28 and is not lifted afterwards, so the next Draw carries this
    // line on although it begins with a press.
    for (float y = -2.6f; y < 0.3f; y += 0.08f) {
        game->Move(OnScreen({-3, y}));
        EXPECT_LE(Ink(), ink);
        ink = Ink();
    }
    EXPECT_GT(Line()->PositionCount(), 10);
    EXPECT_LT(ink, 0.95f);
    EXPECT_GT(ink, 0.7f);

    // Up to the fence's side, and across it.
    Draw({{-3, 0.3f}, {0, 0.3f}}, false);
    const auto points = Line()->PositionCount();
    // The moves come 3 / 38, about 0.079 units, apart. The eleventh, at x = -2.13, keeps this
    // bound, and the twelfth, at -2.05, would break it.
    EXPECT_LT(Line()->Position(points - 1).x, -2 - 0.08f) << "a point was taken on or across the fence";
    const auto refused = Find<LineRenderer>("Shelter/Refused");
    ASSERT_EQ(refused->PositionCount(), 2);
    // The refused piece is shown as a line of its own, from the last point taken to the finger.
    EXPECT_EQ(refused->Position(0), Line()->Position(points - 1));
    EXPECT_TRUE(Near(refused->Position(1), {0, 0.3f}, 0.05f));
    const float spent = Ink();
    game->Move(OnScreen({0.5f, 0.5f}));
    EXPECT_EQ(Ink(), spent) << "a refused segment spent ink";
    EXPECT_THAT(Shelters(), IsEmpty());
}

TEST_F(RescueTest, ALineThatRunsOutOfInkStopsGrowingAndStillBecomesTheShelter) {
    OpenArena(Dry);
    Draw({{-3, -2.7f}, {-3, 3}}, false);
    EXPECT_EQ(Ink(), 0);
    const float top = Line()->Position(Line()->PositionCount() - 1).y;
    // The stroke asks for 5.7 units but the ink lasts for 400 / 90, about 4.44, so the line ends
    // near y = 1.74.
    EXPECT_NEAR(top - -2.7f, 400.f / 90, 0.25f) << "the ink did not end the line where it ran out";
    // The finger is still down here: the bar leaves because the ink is gone, not because of a
    // release.
    game->Wait(0.5f);
    EXPECT_FALSE(Shows("*/Ink"));
    game->Up();
    ASSERT_THAT(Shelters(), SizeIs(1));
    EXPECT_THAT(Chasers(), SizeIs(1));

    // A stroke too short for a shelter gives its ink back.
    OpenArena(Dry);
    // A tenth of a unit costs ink without making a shelter. The ink is still spent after the
    // release and is full again only with the next press on the start.
    Draw({{-3, -2.7f}, {-3.1f, -2.7f}});
    EXPECT_LT(Ink(), 1);
    game->Down(OnScreen({-3, -2.7f}));
    EXPECT_EQ(Ink(), 1);
    game->Up();
    Draw({{-3, -2.7f}, {-3, 0}});
    EXPECT_THAT(Shelters(), SizeIs(1));
}

TEST_F(RescueTest, ReleasingMakesTheLineOneFallingBodyWhereverItCrossesItselfAndLetsTheChasersOut) {
    OpenArena(Open);
    // A figure of eight beside the start, which ends where it began.
    const std::vector<Vec2> eight{{-3, -2.7f}, {-4.5f, -0.9f}, {-4.5f, -2.2f}, {-3, -0.4f}, {-3, -2.7f}};
    Draw(eight, false);
    std::vector<Vec2> drawn;
    // The points are copied now because the release empties the line.
    for (int index = 0; index < Line()->PositionCount(); ++index) drawn.push_back(Line()->Position(index));
    EXPECT_TRUE(Find<RigidBody>("*/Ragdoll/Body/Chest")->Simulated() == false)
        << "the ragdoll moved before the shelter";
    game->Up();
    // Read right after the release, before the body has had time to fall. The empty case is caught
    // here since the assertion on the size comes later.
    const float top = Shelters().empty() ? 0 : Shelters().front()->Position().y;

    ASSERT_THAT(Shelters(), SizeIs(1));
    SceneObject& shelter = *Shelters().front();
    EXPECT_TRUE(shelter.GetComponent<path_drawing::LineRendererCollision>());
    const Ref<RigidBody> body = shelter.GetComponent<RigidBody>();
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
    EXPECT_TRUE(body->Continuous());
    const Ref<Collider> solid = shelter.GetComponent<Collider>();
    for (size_t index = 1; index < drawn.size(); ++index) {
        // No frame has run since the release, so the middle of each drawn segment must still lie
        // in the body. The collider has to turn up exactly once, even where the line crosses
        // itself.
        const auto under = Physics::OverlapPoint((drawn[index - 1] + drawn[index]) / 2);
        EXPECT_TRUE(std::ranges::count(under, solid) == 1) << "segment " << index << " is not solid";
    }
    EXPECT_EQ(Line()->PositionCount(), 0) << "the drawn line stays beside its body";
    EXPECT_TRUE(Find<RigidBody>("*/Ragdoll/Body/Chest")->Simulated());

    // The nest lets out three, a quarter of a second apart, all after the same limb.
    EXPECT_THAT(Chasers(), SizeIs(1));
    // The waits add up to 0.2, 0.3 and 0.55 seconds. The second chaser is due at 0.25 and the
    // third at 0.5, so each check falls between two arrivals.
    game->Wait(0.2f);
    EXPECT_THAT(Chasers(), SizeIs(1));
    game->Wait(0.1f);
    EXPECT_THAT(Chasers(), SizeIs(2));
    game->Wait(0.25f);
    ASSERT_THAT(Chasers(), SizeIs(3));
    const Vec2 nest = Find("*/Nest").Position();
    for (const auto& chaser : Chasers()) EXPECT_LT(Distance(chaser->Position(), nest), 1.5f + 0.2f);

    game->Wait(0.5f);
    EXPECT_LT(shelter.Position().y, top - 0.5f) << "the shelter did not fall";
    EXPECT_FALSE(Find("*/Start").IsActive()) << "the start still calls for a line";
    EXPECT_THAT(Shelters(), SizeIs(1));
    Draw({{-3, -2.7f}, {-3, 0}});
    EXPECT_THAT(Shelters(), SizeIs(1)) << "a second line was drawn";
    EXPECT_EQ(Line()->PositionCount(), 0);
}

TEST_F(RescueTest, AShelterKeepsTheChasersOffTheRagdollUntilTheCountdownWinsTheLevel) {
    OpenArena(Open);
    // Counted before the line is drawn, as the number to compare with once the level is won.
    const int joined = Joined();
    Draw(Arch);
    const auto shelter = Shelters().front()->GetComponent<Collider>();
    EXPECT_EQ(TextOf("*/Timer/Number"), "8");
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/Timer"));
    EXPECT_FALSE(Shows("*/Ink"));

    bool bounced = false;
    float fill = 1;
    // At 60 frames a second this allows the full 8 seconds on top of the half already waited, and
    // a win ends the loop sooner.
    for (int frame = 0; frame < 8 * 60 && !ShowsWon(); ++frame) {
        game->RunFrame();
        for (const auto& chaser : Chasers()) {
            // A chaser counts as having met the shelter when its position comes within 0.25 units
            // of the collider's nearest point. Without this check the test would pass even if the
            // chasers never got there.
            bounced |= Distance(shelter->ClosestPoint(chaser->Position()), chaser->Position()) < 0.25f;
        }
        const float now = Find<Image>("*/Timer/Ring")->FillAmount();
        EXPECT_LE(now, fill);
        fill = now;
    }
    EXPECT_TRUE(bounced) << "no chaser met the shelter";
    EXPECT_EQ(Joined(), joined) << "the ragdoll came apart";
    EXPECT_EQ(TextOf("*/Timer/Number"), "0");
    EXPECT_EQ(fill, 0);
    ASSERT_TRUE(AwaitEnd(3) && ShowsWon());
    EXPECT_FALSE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    // The next level is stored by the time Continue has been tapped: winning level 1 leaves 2.
    EXPECT_EQ(Stored().RescueRagdollData->CurrentLevelNumber(), Open + 1);
}

TEST_F(RescueTest, AChaserFliesTheSameWayEverySecondWhateverTheFrames) {
    OpenArena(Swift);
    // The start of this level is at x = 3, so the usual strokes would not begin a line here.
    Draw({{3, -2.7f}, {2.4f, -1.6f}});
    game->Wait(0.6f);
    const Ref<SceneObject> chaser = Chasers().front();
    const Vec2 from = chaser->Position();
    game->Wait(1);
    // Three units a second: a move a frame would lose every sixth frame's.
    EXPECT_NEAR(Distance(chaser->Position(), from), 3, 0.06f);
}

TEST_F(RescueTest, ATouchOnATargetFailsAndTheWholeRagdollFallsApartAndAfterTheReviveTheCountdownWins) {
    OpenArena(Swarm);
    Draw(Stub);
    ASSERT_TRUE(AwaitEnd(3) && ShowsFailed());
    EXPECT_EQ(Audio::PlayCount("Hit"), 1) << "the touch is not heard, or heard again";
    EXPECT_EQ(Joined(), 0) << "some limbs held on";
    // Loose joints alone would not show a fall, so each limb must also be moving.
    for (const auto& part : Parts()) EXPECT_GT(part->Object().GetComponent<RigidBody>()->Velocity().Length(), 0);
    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(ShowsFailed());

    // The chasers go on at the pieces, which fail nothing any more.
    for (float waited = 0; waited < 6 && !ShowsWon(); waited += 0.5f) {
        game->Wait(0.5f);
        ASSERT_FALSE(ShowsFailed()) << "a piece failed the level again";
    }
    EXPECT_TRUE(ShowsWon());
}

TEST_F(RescueTest, AWinThatCameUnderTheFailedPanelIsReportedByTheRevive) {
    OpenArena(Ambush);
    Draw(Stub);
    ASSERT_TRUE(AwaitEnd(1) && ShowsFailed()) << "the ambush missed";
    // The countdown runs out during these two seconds while the failed panel stays up. The win
    // must be kept back and shown only after the revive.
    game->Wait(2);
    EXPECT_TRUE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Revive", 2);
    EXPECT_TRUE(ShowsWon()) << "the win was lost";
}

TEST_F(RescueTest, TheShelterLandingOnABombSetsItOffOnceAndTheChasersInReachVanish) {
    OpenArena(Mine);
    const Vec2 bomb = Find("*/Bomb").Position();
    const auto blasts = [&] { return Find<AudioSource>("Sound/Explosion")->PlayCount(); };
    Draw({{-1, -2.6f}, {3.6f, -2.6f}}, false);
    const int before = Chasers().size();
    game->Up();
    EXPECT_EQ(before, 0);
    std::vector<Ref<SceneObject>> nearby;
    // The list is rebuilt before each frame, so when the loop ends it holds the chasers that were
    // near just before the bomb went off.
    for (int frame = 0; frame < 60 && Find<RigidBody>("*/Bomb")->Simulated(); ++frame) {
        nearby.clear();
        for (const auto& chaser : Chasers()) {
            // The margin of 0.25 leaves out chasers at the rim of the 2 unit circle, which could
            // fly out of it during the frame that follows.
            if (Distance(chaser->Position(), bomb) < 2 - 0.25f) nearby.push_back(chaser);
        }
        game->RunFrame();
    }
    ASSERT_FALSE(Find<RigidBody>("*/Bomb")->Simulated()) << "the bomb never went off";
    // With nobody near, the loop over the vanished chasers would pass without checking anything.
    ASSERT_THAT(nearby, testing::Not(IsEmpty()));
    game->RunFrame();
    for (const auto& chaser : nearby) EXPECT_FALSE(chaser) << "a chaser in reach lives on";
    EXPECT_FALSE(ShowsFailed()) << "the blast reached the far ragdoll";
    game->Wait(2);
    EXPECT_EQ(blasts(), 1);
    EXPECT_FALSE(ShowsFailed());
}

TEST_F(RescueTest, BadStrokesNeitherThrowNorLeaveAHalfDrawnLine) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int shelters;
    };
    const std::vector<Case> cases{
        {"a stroke of one point",
         [&] {
             // The two points are 0.02 units apart, which Draw covers in a single move.
             Draw({{-3, -2.7f}, {-3.02f, -2.7f}});
         },
         0},
        {"a stroke that ends where it began",
         [&] {
             Draw({{-3, -2.7f}, {-2.5f, -1}, {-3.5f, -1}, {-3, -2.7f}});
         },
         1},
        {"a press beyond the paper",
         [&] {
             // The stroke passes over the start on its way, but only where the press lands decides
             // whether a line begins.
             Draw({{-9, 5.9f}, {-3, -2.7f}, {-3, 0}});
         },
         0},
        {"a press on the interface",
         [&] {
             // Looked up when the case runs, after its level has been opened, so the point belongs
             // to the current scene.
             const Vec2 ink = *driver::Driver::ScreenPoint(Find("*/Ink"));
             game->Down(ink);
             Glide(ink, OnScreen({-3, -2.7f}));
             Glide(OnScreen({-3, -2.7f}), OnScreen({-3, 0}));
             game->Up();
         },
         0},
    };
    for (const Case& test : cases) {
        OpenArena(Open);
        test.act();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << test.what;
        EXPECT_THAT(Shelters(), SizeIs(test.shelters)) << test.what;
        EXPECT_EQ(Line()->PositionCount(), 0) << test.what << ": a line is left on the screen";
        // A level that already has its shelter takes no second line, so only the strokes that made
        // none are followed by a good one.
        if (test.shelters > 0) continue;
        Draw(Arch);
        EXPECT_THAT(Shelters(), SizeIs(1)) << test.what << ": drawing is over";
        EXPECT_THAT(Chasers(), SizeIs(1)) << test.what;
    }
}

TEST_F(RescueTest, ASecondFingerNeitherBendsTheLineNorKeepsItFromBecomingTheShelter) {
    // The options are set before the level is opened, so the game starts with touch input.
    options.game.touch = true;
    OpenArena(Open);
    Draw({{-3, -2.7f}, {-1, -3.38f}, {-1, -0.9f}}, false, 1);
    const int drawn = Line()->PositionCount();
    game->Down(OnScreen({3, 1}), 2);
    // The finger that drew keeps moving, yet the line must not grow while the second one is down.
    Glide(OnScreen({-1, -0.9f}), OnScreen({1, -0.9f}), 0.3f, 1);
    Glide(OnScreen({3, 1}), OnScreen({4, 2}), 0.3f, 2);
    EXPECT_EQ(Line()->PositionCount(), drawn) << "the line grew under two fingers";
    game->Up(1);
    ASSERT_THAT(Shelters(), SizeIs(1)) << "lifting the finger that drew did not end the line";
    // The finger left over slides onto the start and lifts there, which must not make another
    // shelter.
    Glide(OnScreen({4, 2}), OnScreen({-3, -2.7f}), 0.3f, 2);
    game->Up(2);
    EXPECT_THAT(Shelters(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RescueTest, ATinyWindowDrawsAndPlaysWithoutFault) {
    options.game.size = {160, 90};
    OpenArena(Open);
    Draw(Arch);
    EXPECT_THAT(Shelters(), SizeIs(1));
    // Only an end within 12 seconds is asked for, be it a win or a failure. The countdown of this
    // level takes 8.
    EXPECT_TRUE(AwaitEnd(12));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RescueTest, WinningTheTenthLevelUnlocksItsCharacter) {
    OpenLevel("RescueRagdoll", 10);
    // Checked before the win, so that the unlocking below is known to come from it.
    EXPECT_FALSE(Stored().SandboxData->IsUnblocked("HumanBaldToilet"));
    Replay(ReplayDirectory() / "RescueRagdoll" / "10.txt");
    ASSERT_TRUE(AwaitEnd(20) && ShowsWon());
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    EXPECT_EQ(LevelName(), "Level11");
    EXPECT_TRUE(Stored().SandboxData->IsUnblocked("HumanBaldToilet"));
}

TEST_F(RescueTest, TheSavedVolumeHoldsThoughTheRootLeavesTheSoundToTheSettingsWindow) {
    const auto quiet = [](core::GameData& record) { record.SoundData->SoundValue = 0.25f; };
    OpenWith("ShootRagdoll", quiet);
    const float shoot = AudioMixer::GetFloat("Master");
    OpenWith("RescueRagdoll", quiet);
    EXPECT_EQ(AudioMixer::GetFloat("Master"), shoot);
    // The two scenes would also agree if neither applied the saved volume, so the level itself is
    // checked too.
    EXPECT_LT(shoot, -20) << "the saved volume was not applied at all";
}

TEST_F(RescueTest, EveryLevelHangsItsRagdollAndOffersAStartOnThePaperAndNestsOfThree) {
    for (int level = 1; level <= 20; ++level) {
        OpenLevel("RescueRagdoll", level);
        const std::string name = LevelName();
        EXPECT_EQ(Camera::Main()->OrthographicSize(), 6) << name;

        const Vec2 start = Find("*/Start").Position();
        // The cast has no direction, so it gathers what lies at the start point itself. The layers
        // are then counted from this one result.
        const auto under = Physics::RaycastAll(start, {}, INFINITY, QueryFilter::Everything());
        const auto on = [&](std::string_view layer) {
            return std::ranges::count_if(
                under, [&](const RayHit& hit) { return hit.collider->Object().Layer() == Layers::Index(layer); });
        };
        EXPECT_EQ(on("DrawStart"), 1) << name << ": the start is not alone";
        EXPECT_EQ(on("Drawable"), 1) << name << ": the start is off the paper";
        EXPECT_EQ(on("NoDraw") + on("Map"), 0) << name << ": the start lies on a barrier";
        // With an orthographic size of 6, a 4:3 screen reaches 6 * 4 / 3 = 8 units to each side,
        // so 7.5 leaves half a unit of room.
        EXPECT_LT(std::abs(start.x), 7.5f) << name;

        const auto parts = Parts();
        // Without a target limb no touch could fail the level.
        EXPECT_TRUE(std::ranges::any_of(parts, &RescueRagdollPart::IsCollisionTarget)) << name;
        for (const auto& part : parts) {
            EXPECT_FALSE(part->Object().GetComponent<RigidBody>()->Simulated()) << name << ": the ragdoll moves";
        }
        const Vec2 ragdoll = Find("*/Ragdoll").Position();
        // A flat box 0.9 units below the ragdoll's position must find no ground.
        EXPECT_TRUE(Physics::OverlapBox(ragdoll + Vec2{0, -0.9f}, {0.5f, 0.1f}, 0, {LayerMask::Of("Map")}).empty())
            << name << ": it stands instead of hanging";

        const auto nests = game->Find("@RescueEnemySpawner");
        EXPECT_FALSE(nests.empty()) << name;
        for (const auto& nest : nests) {
            // The amount is read by the field's name and type, so renaming enemyAmount or changing
            // it from int means changing this line too.
            EXPECT_EQ(*Fields::Of(*nest->GetComponent<RescueEnemySpawner>()).Find<int>("enemyAmount"), 3) << name;
            EXPECT_LT(std::abs(nest->Position().x), 7.5f) << name << ": a nest is off a 4:3 screen";
            EXPECT_LT(nest->Position().y, 3.4f) << name << ": a nest is under the HUD";
        }
    }
    // Checked on the template, from which gravity must be absent for a chaser to fly straight.
    const auto chaser = Resources::LoadTemplate("Rescue/Chaser");
    EXPECT_EQ(chaser->GetComponent<RigidBody>()->GravityScale(), 0);
}

}  // namespace
}  // namespace sandlark::event_modes::rescue
