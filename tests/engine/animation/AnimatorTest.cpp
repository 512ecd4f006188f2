/*
 * Plays a small set of clips on a doll with one arm and compares the pose with values worked out
 * by hand. Clips drive a field and a command of a test component as well as the arm's rotation and
 * position, so tracks, events and the way back to the rest pose can all be observed. A test sets
 * triggers, bools or floats by name, then lets frames pass, as they take effect only there. Sixty
 * frames make one second.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/animation/Types.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

struct Stance : Component {
    // Makes reach available to the track "Stance.reach" and Step to the event command ".>Step".
    // The counter is left out, so only events change it.
    void Describe(Fields& fields) override {
        FIELDS(reach);
        COMMAND(Step);
    }
    void Step() { ++steps; }

    float reach = 0;
    int steps = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The types are registered before the doll is built, because building looks up its components
    // by name.
    AnimatorTest()
        : EngineTest([](TypeRegistry& types) {
              RegisterAnimationTypes(types);
              types.Add<Stance>();
          }) {
        // A list of [time, value] pairs moves a value over time, while a bare number is a pose to
        // hold. A string in place of a clip is another name for one, "speed" names the float that
        // sets the rate, and "whole" lets a clip play to its end against other triggers.
        WriteAsset("configs/Moves.json", R"({"default": "Walk", "bools": {"NoAnim": "Rest"}, "clips": {
            "Rest": {"fade": 0.5},
            "Walk": {"loop": true, "speed": "Pace", "tracks": {"Stance.reach": [[0, 0], [1, 10]]},
                     "events": [{"time": 0, "command": ".>Step"}, {"time": 0.5, "command": ".>Step"}]},
            "Aim": {"fade": 0.5, "tracks": {"Arm:rotation": 90}},
            "Sword": {"next": "Walk", "tracks": {"Arm:x": [[0, 0], [0.5, 5]]}},
            "Slash": {"whole": true, "next": "Walk", "tracks": {"Arm:x": [[0, 0], [0.5, 5]]}},
            "Axe": "Sword"}})");
        // The arm's rotation of 10 is the rest value that it must return to when no clip holds it.
        doll = Build(R"({"Doll": {"components": {"Animator": {"clips": "Moves"}, "Stance": {}},
                                  "children": {"Arm": {"rotation": 10}}}})");
        animator = doll->GetComponent<Animator>();
        stance = doll->GetComponent<Stance>();
        arm = doll->Find("Arm");
    }

    Ref<SceneObject> doll;
    Ref<Animator> animator;
    Ref<Stance> stance;
    Ref<SceneObject> arm;
};

// 75 frames are 1.25 seconds, a quarter into the second loop, hence 2.5 out of 10; a restart on
// each trigger would keep reach near 0. Events fell due at 0, 0.5 and 1 second, which makes three
// steps, and the paused second adds none.
TEST_F(AnimatorTest, ALoopRunsOnGameTimeWithItsEventsHoweverOftenItIsTriggered) {
    for (int frame = 0; frame < 75; ++frame) {
        animator->SetTrigger("Walk");
        RunFrames();
    }
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(stance->reach, 2.5f, 0.01f);
    EXPECT_EQ(stance->steps, 3);
}

TEST_F(AnimatorTest, AOneShotGoesOnToItsNextClipAfterAnyRepeatThatWasAskedFor) {
    EXPECT_EQ(animator->ClipLength("Axe"), 0.5f);
    animator->SetTrigger("Axe");
    RunFor(0.2f);
    // The clip is already playing under its other name. This trigger does not cut it short, as x
    // reaches 4 after 0.4 seconds, but asks for a repeat: that starts at 0.5, so at 0.7 x is near
    // 2, give or take one frame's movement.
    animator->SetTrigger("Sword");
    RunFor(0.2f);
    EXPECT_NEAR(arm->LocalPosition().x, 4, 0.01f);
    RunFor(0.3f);
    EXPECT_NEAR(arm->LocalPosition().x, 2, 0.2f);
    RunFor(0.5f);
    EXPECT_EQ(animator->State(), "Walk");
    // Walk has no track for the arm, so the arm goes back to its rest position.
    EXPECT_EQ(arm->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, AWholeClipPlaysOutUnderTriggersThatComeEveryFrameAndItsRateFollowsAFloat) {
    animator->SetTrigger("Slash");
    RunFrames();
    // Together with the frame before, 28 of the clip's 30 frames pass. The last round has an even
    // number, so Aim is the latest request, and it takes precedence over the clip's own "next".
    for (int frame = 0; frame < 27; ++frame) {
        animator->ResetTrigger("Slash");
        animator->SetTrigger(frame % 2 ? "Walk" : "Aim");
        RunFrames();
    }
    EXPECT_EQ(animator->State(), "Slash");
    EXPECT_GT(arm->LocalPosition().x, 3);
    RunFor(0.1f);
    EXPECT_EQ(animator->State(), "Aim");

    animator->SetFloat("Pace", 2);
    EXPECT_EQ(animator->GetFloat("Pace"), 2);
    EXPECT_EQ(animator->GetFloat("Unset"), 1);
    animator->SetTrigger("Walk");
    RunFrames();
    // Counted after the first frame, which has already fired the event at time 0. At rate 2 a
    // second covers two loops with two events each, so four more follow.
    const int steps = stance->steps;
    RunFor(1);
    EXPECT_EQ(stance->steps - steps, 4);
}

TEST_F(AnimatorTest, APoseFadesInAndHoldsUntilABoolHandsTheArmBack) {
    animator->SetTrigger("Aim");
    RunFor(0.25f);
    // Halfway through the fade of 0.5 seconds the arm is halfway from 10 to 90. Triggering Aim
    // again here must not restart the fade, or 90 would not be reached 0.3 seconds later.
    EXPECT_NEAR(arm->LocalRotation(), 50, 0.1f);
    animator->SetTrigger("Aim");
    RunFor(0.3f);
    EXPECT_EQ(arm->LocalRotation(), 90);

    animator->SetBool("NoAnim", true);
    RunFor(1);
    EXPECT_EQ(arm->LocalRotation(), 10);
    // Once the arm has been handed back, the animator stops writing to it, so a rotation set from
    // outside stays.
    arm->SetLocalRotation(33);
    RunFrames();
    EXPECT_EQ(arm->LocalRotation(), 33);

    // Set while the bool still holds the doll at rest, the trigger is kept, so lifting the bool
    // leads to Aim and not to the default clip.
    animator->SetTrigger("Aim");
    animator->SetBool("NoAnim", false);
    RunFrames(2);
    EXPECT_EQ(animator->State(), "Aim");
}

TEST_F(AnimatorTest, ResetAndUnknownTriggersChangeNothing) {
    animator->SetTrigger("Aim");
    animator->ResetTrigger("Aim");
    animator->SetTrigger("Fly");
    // An unknown name is asked for twice but logged once, so a trigger set every frame does not
    // fill the log.
    animator->SetTrigger("Fly");
    RunFrames();
    EXPECT_EQ(animator->State(), "Walk");
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Fly")));
}

TEST_F(AnimatorTest, ACloneMovesItsOwnPartsAndOutlivesOne) {
    const Ref<SceneObject> clone = Instantiate(doll);
    clone->GetComponent<Animator>()->Play("Aim");
    RunFor(1);
    EXPECT_EQ(clone->Find("Arm")->LocalRotation(), 90);
    EXPECT_EQ(arm->LocalRotation(), 10);
    // After losing a part that an earlier clip moved, the clone must still be able to play a clip
    // that does not need it.
    Destroy(clone->Find("Arm"));
    RunFrames(2);
    clone->GetComponent<Animator>()->Play("Walk");
    RunFor(0.5f);
    EXPECT_NEAR(clone->GetComponent<Stance>()->reach, 5, 0.01f);
}

TEST_F(AnimatorTest, MistakesInClipsAreAssetErrors) {
    // Each clip is paired with the word that its error has to contain, so that the message leads
    // to the mistake.
    const std::pair<std::string, std::string> cases[] = {{R"({"tracks": {"Tail:x": 1}})", "Tail"},
                                                         {R"({"tracks": {"wobble": 1}})", "wobble"},
                                                         {R"({"tracks": {"Animator.speed": 1}})", "speed"},
                                                         {R"({"next": "Nap"})", "Nap"},
                                                         {R"({"lop": true})", "lop"}};
    for (const auto& [clip, culprit] : cases) {
        const std::string error = ErrorOf<AssetError>([&] {
            Build(R"({"Bad": {"components": {"Animator": {"clips": {"clips": {"A": )" + clip + "}}}}}}");
            // Within the checked call, so that an error raised only when frames run is caught as
            // well.
            RunFrames();
        });
        EXPECT_THAT(error, testing::HasSubstr(culprit));
        TakeErrors();
    }
}

}  // namespace
}  // namespace sandlark
