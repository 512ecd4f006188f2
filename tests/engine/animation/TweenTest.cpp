/*
 * Runs tweens on one box and one plain number, and checks their values, the order of their
 * callbacks and what is left of them afterwards. A tween belongs to an object and is known by the
 * value it changes, so a later tween on the same value takes over from an earlier one. Callbacks
 * append letters to a string, which shows at once which of them ran, in what order and how often.
 * Sixty frames make one second.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class TweenTest : public EngineTest {
protected:
    // The name "alpha" identifies the value, so two of these on the box compete for it even though
    // each has functions of its own.
    Tween Fade(float end, float duration) {
        return Tweens::To(
            box, "alpha", [this] { return alpha; }, [this](float value) { alpha = value; }, end, duration);
    }
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Ref<SceneObject> box = SceneObject::Create("Box");
    float alpha = 0;
    std::string notes;
};

TEST_F(TweenTest, EveryEaseEndsOnTimeOnTheExactValue) {
    for (const Ease ease : ValuesOf<Ease>()) {
        SCOPED_TRACE(NameOf(ease));
        // Starting so high shows whether the end value is set or merely computed. Floats just
        // below a million lie 0.0625 apart, so adding the rounded difference to the start would
        // give 0.125 and not 0.1. The 0.3 seconds are 18 frames, so the tween must still run after
        // 17.
        alpha = 1e6f;
        const Tween tween = Fade(0.1f, 0.3f).SetEase(ease);
        RunFrames(17);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_LT(alpha, 3e5f);
        RunFrames();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(alpha, 0.1f);
    }
}

TEST_F(TweenTest, WithTimeStoppedOnlyRealTimeAndInstantTweensGoOn) {
    Time::SetScale(0);
    Fade(1, 0.5f);
    // Affects only tweens made from here on: the fade above keeps to real time, while the move to
    // the right waits for game time and never starts. The tween without duration needs no time to
    // pass, but it is applied in the next frame and not at once.
    Tweens::SetRealTimeByDefault(false);
    Tweens::MoveX(box, 1, 0.5f);
    const Tween instant = Tweens::MoveY(box, 2, 0);
    EXPECT_TRUE(instant.IsPlaying());
    RunFor(1);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(box->Position(), (Vec2{0, 2}));
}

// After one second the first tween has reached 4. The second starts from there and is halfway to 0
// after another half second, hence 2; a start value read on creation would have been 0.
TEST_F(TweenTest, ADelayedTweenTakesOverFromWhereTheValueIsThen) {
    Fade(8, 2).SetEase(Ease::Linear);
    Fade(0, 1).SetEase(Ease::Linear).SetDelay(1);
    RunFor(1.5f);
    EXPECT_NEAR(alpha, 2, 0.1f);
}

// Only the last tween made completes. The longer one ends without completing, so "e" comes without
// "l" and before the "s", and the waiting one never sets its 5.
TEST_F(TweenTest, TheLaterWinsOverLongerAndWaitingOnes) {
    Fade(5, 0).SetDelay(1).OnComplete(Note('w'));
    const Tween longer = Fade(1, 2).OnComplete(Note('l')).OnEnd(Note('e'));
    Fade(-1, 0.1f).OnComplete(Note('s'));
    RunFor(3);
    EXPECT_EQ(alpha, -1);
    EXPECT_EQ(notes, "es");
    EXPECT_FALSE(longer.IsActive());
}

TEST_F(TweenTest, ATweenDoesNotCompleteInTheFrameThatSupersedesIt) {
    Fade(1, 0.1f).OnComplete(Note('c'));
    // The first tween lasts six frames, so it would complete in the very frame in which the new
    // one takes over.
    RunFrames(5);
    Fade(0, 0.1f);
    RunFor(1);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AValueSetAtOnceStaysWhileTheRestOfASequenceGoesOn) {
    Tweens::NewSequence(box).Append(Tweens::MoveX(box, 3, 1)).Append(Fade(1, 1)).OnComplete(Note('c'));
    RunFor(0.5f);
    // Drops the fade from the sequence before its turn comes. The sequence still keeps its full
    // course and completes, but no longer touches the value.
    Tweens::Supersede(box, "alpha");
    alpha = 7;
    RunFor(2);
    EXPECT_EQ(alpha, 7);
    EXPECT_EQ(box->Position().x, 3);
    EXPECT_EQ(notes, "c");
}

// One round lasts three seconds: a move to 2, a pause, then a move to 6. The samples lie half a
// second into each part, so after 3.5 seconds x is 1 again, because the second round starts from 0
// and not from where the first ended.
TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndLoopsFromTheStart) {
    Tweens::NewSequence(box)
        .Append(Tweens::LocalMoveX(box, 2, 1).SetEase(Ease::Linear))
        .Join(Fade(1, 0.5f))
        .AppendCallback(Note('a'))
        .AppendInterval(1)
        .Append(Tweens::LocalMoveX(box, 6, 1).SetEase(Ease::Linear))
        .AppendCallback(Note('b'))
        .SetLoops(2)
        .OnComplete(Note('c'));
    RunFor(0.5f);
    EXPECT_EQ(alpha, 1);
    for (const float x : {2.f, 4.f, 1.f, 2.f, 4.f, 6.f}) {
        RunFor(1);
        EXPECT_NEAR(box->Position().x, x, 1e-3f);
    }
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, YoyosComeBack) {
    Fade(4, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::NewSequence(box)
        .Append(Tweens::MoveX(box, 1, 0.5f))
        .Append(Tweens::MoveX(box, 3, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // A quarter of a second into the way back, the fade is at 3 of 4, and the sequence is in the
    // middle of its second step, between 1 and 3.
    RunFor(1.25f);
    EXPECT_NEAR(alpha, 3, 1e-3f);
    EXPECT_NEAR(box->Position().x, 2, 1e-3f);
    RunFor(1);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(box->Position().x, 0);
}

TEST_F(TweenTest, CallbacksMayCompleteKillAndStartTweens) {
    Sequence sequence = Tweens::NewSequence(box);
    sequence.AppendInterval(0.1f)
        .AppendCallback([&] { sequence.Complete(); })
        .Append(Fade(1, 5))
        .AppendCallback(Note('a'));
    sequence.OnComplete([&] {
        notes += 'c';
        sequence.Kill(true);
        Tweens::CompleteAll();
        Tweens::MoveX(box, 1, 0.1f).OnComplete(Note('m'));
    });
    RunFor(0.5f);
    EXPECT_EQ(notes, "acm");
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, CompletingByTargetOrAllSkipsEndlessLoops) {
    const Tween pulse = Tweens::PunchScale(box, {1, 1}, 1).SetLoops(Tween::Endless);
    Tweens::Move(box, {1, 2}, 1);
    Fade(1, 1);
    RunFor(0.25f);
    // Reaches the move of the box but not the fade, which changes a value outside it. The endless
    // pulse has no end to jump to, so only killing it settles the scale.
    Tweens::Complete(box);
    EXPECT_EQ(box->Position(), (Vec2{1, 2}));
    EXPECT_LT(alpha, 1);
    Tweens::CompleteAll();
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(pulse.IsPlaying());
    Tweens::Kill(box, true);
    EXPECT_EQ(box->LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, TweensEndQuietlyWithTheirOwnerAndLeaveNothingBehind) {
    const Ref<SceneObject> host = SceneObject::Create("Host");
    Fade(1, 1).OnEnd(Note('f'));
    // The sequence belongs to the host, which lives on, but a step still to come moves the box, so
    // destroying the box ends the whole sequence.
    Tweens::NewSequence(host).AppendInterval(1).Append(Tweens::MoveX(box, 1, 1)).OnComplete(Note('s'));
    RunFrames();
    Destroy(box);
    RunFrames(2);
    EXPECT_EQ(Tweens::Count(), 0u);
    RunFor(3);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AnErrorEndsThatTweenAlone) {
    Tweens::To(
        box, "bad", [] { return 0.f; }, [](float) { throw std::runtime_error("no"); }, 1, 1);
    Fade(1, 0.1f);
    RunFor(0.5f);
    // One error and not one per frame: the failing tween is ended at its first throw, and the fade
    // runs on.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(alpha, 1);
}

TEST_F(TweenTest, TurnsTakeTheShortestWayJumpsArcAndPunchesNeverAddUp) {
    box->SetRotation(350);
    Tweens::Rotate(box, 10, 1).SetEase(Ease::Linear);
    Tweens::LocalJump(box, {2, 0}, 3, 0, 1);
    // A press comes every 0.1 seconds, but a punch lasts 0.3, so each interrupts the one before. A
    // punch that took the enlarged scale as its base would leave the box too big; it must end at
    // exactly 1.
    for (int press = 0; press < 5; ++press) {
        Tweens::PunchScale(box, {0.1f, 0.1f}, 0.3f);
        RunFor(0.1f);
    }
    // Halfway from 350 to 10 the short way is 360, which equals 0; the long way would pass 180.
    EXPECT_NEAR(DeltaAngle(0, box->Rotation()), 0, 0.01f);
    EXPECT_TRUE(Near(box->Position(), {1, 3}));
    EXPECT_GT(box->LocalScale().x, 1.05f);
    RunFor(1);
    EXPECT_EQ(box->Position(), (Vec2{2, 0}));
    EXPECT_EQ(box->LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace sandlark
