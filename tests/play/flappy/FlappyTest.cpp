/*
 * Plays the flappy mode from the choice of a ragdoll to the end of a run, with `FlappyPilot`
 * flying wherever a score has to be reached. A test usually calls `Open`, `Choose` and `TapToFly`
 * in that order, since there is no ragdoll before a choice and no movement before the first tap.
 * `FlyTo` and `Crash` then bring the run to a score or to its end. Where flying would be too
 * inexact, the tests place bodies, feed in contacts or read private fields by name. What is saved
 * is checked through the stored record.
 */
#include <gmock/gmock.h>

#include <set>

#include "arcade_modes/flappy/FlappyChooseRagdollButtons.h"
#include "arcade_modes/flappy/FlappyDestructableSystem.h"
#include "arcade_modes/flappy/FlappyPointHandler.h"
#include "arcade_modes/flappy/FlappyRagdollPresenter.h"
#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "arcade_modes/flappy/PipeObstacle.h"
#include "core/entities/CommonRagdollPart.h"
#include "core/save/SaveLoadService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/windows/Achievement.h"
#include "tests/play/flappy/FlappyPilot.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::arcade_modes::flappy {
namespace {

using testing::HasSubstr;

constexpr char Scene[] = "FlappyRagdoll";
/// The carousel's kinds, in its order.
const std::vector<std::string> Kinds{"Default", "Yellow", "Blue", "Tangerbop",    "Friend",  "Lankfuzz",
                                     "Brown",   "Eye",    "Yeti", "SpeakerWoman", "TVWoman", "Quillatoss"};

template <class T, class Owner>
T& FieldOf(Owner& owner, std::string_view name) {
    // The lookup goes by the name under which the field is registered. A missing one throws, so a
    // renamed field fails with its name instead of through a null pointer.
    T* field = Fields::Of(owner).template Find<T>(name);
    if (!field) throw std::logic_error("no field " + std::string(name));
    return *field;
}

class FlappyTest : public EventModeTest {
protected:
    void Open(
        const std::function<void(core::GameData&)>& change = [](core::GameData&) {}, const std::string& scene = Scene) {
        // The pilot keeps a reference to the driver, so it is dropped before the game is opened
        // again and made anew for the driver that is there afterwards.
        pilot.reset();
        OpenWith(scene, change);
        pilot.emplace(*game);
    }

    /// Pages the carousel on to that kind and taps it, then waits out the pause before the ragdoll is ready.
    void Choose(const std::string& kind) {
        // The limit of one turn more than there are kinds ends the loop for a name that the
        // carousel does not have.
        for (size_t turns = 0; !Shows("*/Choice/Kinds/" + kind) && turns < Kinds.size() + 1; ++turns) {
            Tap("*/Choice/Next", 0.1f);
        }
        Tap("*/Choice/Kinds/" + kind, 0.7f);
    }

    /// The kind whose card the carousel shows.
    std::string Shown() {
        // Takes the first active card. An empty string means that none is on show.
        for (const auto& card : Find("*/Choice/Kinds").Children()) {
            if (card->IsActive()) return card->Name();
        }
        return "";
    }

    Ref<FlappyRagdollPresenter> Ragdoll() {
        const auto found = game->Find("@FlappyRagdollPresenter");
        // Null until a kind has been chosen, which tests use to see that a run has not started.
        // `Chest` and `Destructable` need the ragdoll to exist.
        return found.empty() ? nullptr : found.front()->GetComponent<FlappyRagdollPresenter>();
    }
    FlappyDestructableSystem& Destructable() {
        return static_cast<FlappyDestructableSystem&>(*Ragdoll()->DestructableSystem());
    }
    Ref<RigidBody> Chest() { return Ragdoll()->Object().GetComponent<RigidBody>(); }
    Ref<Joint> Neck() { return Find<Joint>("*/Head"); }
    Ref<ObstacleGenerator> Generator() { return Find<ObstacleGenerator>("Obstacles"); }
    std::string Score() { return TextOf("*/Score/Number"); }
    void TapToFly() { FlappyPilot::Tap(*game); }

    /// Flies as the pilot until the score says so.
    void FlyTo(int score, float seconds = 40) {
        // The limit is in steps: 40 seconds make 2400. A step with a tap takes two frames, so the
        // flight may last a little longer than `seconds`.
        for (int frame = 0; frame < seconds * 60 && Score() != std::to_string(score); ++frame) pilot->Step();
        ASSERT_EQ(Score(), std::to_string(score));
    }

    /// Lets the ragdoll fall onto the floor until the game-over window is up.
    void Crash() {
        // Sends no taps, so the ragdoll simply falls. Eight seconds leave room for the fall, its
        // contacts and the pause before the window.
        for (int second = 0; second < 8 && !Shows("*/GameOver/Card/Content/Restart"); ++second) game->Wait(1);
        ASSERT_TRUE(Shows("*/GameOver/Card/Content/Restart"));
    }

    std::optional<FlappyPilot> pilot;
};

TEST_F(FlappyTest, TheMenusCardOpensTheRun) {
    OpenWith("MainMenu", [](core::GameData&) {});
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    EXPECT_FALSE(Shows("*/FlappyRagdollGameButton/ComingSoon"));
    Tap("*/FlappyRagdollGameButton", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_TRUE(Shows("*/Choice/Kinds/Default"));
}

TEST_F(FlappyTest, TheCarouselWrapsBothWaysAndShowsTheLastShownKindOnTheNextVisit) {
    Open();
    EXPECT_EQ(Shown(), Kinds.front());
    // One step back from the first kind has to land on the last, and the step forward below has to
    // return to the first.
    Tap("*/Choice/Previous", 0.1f);
    EXPECT_EQ(Shown(), Kinds.back());
    Tap("*/Choice/Next", 0.1f);
    EXPECT_EQ(Shown(), Kinds.front());
    Tap("*/Choice/Next", 0.1f);
    Tap("*/Choice/Next", 0.1f);
    EXPECT_EQ(Shown(), Kinds[2]);

    Tap("*/BottomBar/Home", 1);
    // The record keeps the place in the carousel, counted from 0, and not the kind's name. Two
    // steps on from the first card give 2.
    EXPECT_EQ(Stored().FlappyData->LastChoosePlayer, 2);
    // Hands the record that the last visit left to the new one, which is how the card on show can
    // be remembered.
    Open([](core::GameData& record) { record = Stored(); });
    EXPECT_EQ(Shown(), Kinds[2]);
}

TEST_F(FlappyTest, ABrokenRecordOfTheRunStartsAtTheFirstKindWithNoBest) {
    // The twelve kinds have places 0 to 11, so these are one below the range, one past it and one
    // far outside.
    for (const int last : {-1, 12, 1000}) {
        Open([last](core::GameData& record) {
            record.FlappyData->LastChoosePlayer = last;
            record.FlappyData->BestScore = -5;
        });
        EXPECT_EQ(Shown(), Kinds.front()) << last;
        Choose("Default");
        TapToFly();
        Crash();
        // The run ends at 0 points, which beats the stored -5 only if a negative best is first
        // taken as none. Both the window and the record must say 0.
        EXPECT_EQ(TextOf("*/GameOver/Card/Content/Best/Value"), "0") << last;
        EXPECT_EQ(Stored().FlappyData->BestScore, 0) << last;
    }
    Open([](core::GameData& record) { record.FlappyData.reset(); });
    Choose("Yellow");
    EXPECT_EQ(Ragdoll()->Type(), core::RagdollType::Yellow);
}

TEST_F(FlappyTest, ALockedKindShowsHowItUnlocksAndStartsNothingUntilItIsUnlocked) {
    Open();
    Choose("Brown");
    EXPECT_TRUE(Find("*/Choice/Kinds/Brown/Lock").IsActive());
    EXPECT_TRUE(Shows("Hud/UnlockHint"));
    // The hint has to name the score that unlocks this kind, which is 10.
    EXPECT_THAT(TextOf("Hud/UnlockHint"), HasSubstr("10"));
    EXPECT_FALSE(Ragdoll());
    EXPECT_TRUE(Shows("*/Choice/Kinds/Brown"));

    Open([](core::GameData& record) { record.SandboxData->Unblock("Brown"); });
    Choose("Brown");
    EXPECT_FALSE(Find("*/Choice/Kinds/Brown/Lock").IsActive());
    ASSERT_TRUE(Ragdoll());
    EXPECT_EQ(Ragdoll()->Type(), core::RagdollType::Brown);
    EXPECT_FALSE(Shows("*/Choice"));
}

TEST_F(FlappyTest, AKindWithoutATemplateStaysOnOfferAndStartsNothing) {
    // This scene offers a kind without a template as its last card, one step back from the first.
    Open([](core::GameData&) {}, "FlappyWithoutTemplate");
    Tap("*/Choice/Previous", 0.1f);
    ASSERT_EQ(Shown(), "Cop");
    Tap("*/Choice/Kinds/Cop", 0.7f);
    EXPECT_EQ(CountLogged("That ragdoll no exhist"), 1);
    EXPECT_FALSE(Ragdoll());
    EXPECT_TRUE(Shows("*/Choice/Kinds/Cop"));

    // The failed choice must leave the carousel working, so another kind is then taken from it.
    Choose("Default");
    ASSERT_TRUE(Ragdoll());
    EXPECT_TRUE(Shows("*/TapHint"));
}

TEST_F(FlappyTest, NothingMovesBeforeTheFirstTapWhichFreesTheRagdollStartsTheGatesAndLifts) {
    Open();
    // Waits only 0.2 s where `Choose` waits 0.7 s, so that the next tap falls into the pause
    // before the ragdoll is ready. The wait of 0.5 s afterwards makes up the difference.
    Tap("*/Choice/Kinds/Default", 0.2f);
    ASSERT_TRUE(Ragdoll());
    EXPECT_FALSE(Shows("*/TapHint"));
    // Taps in the pause before it is ready are not taken.
    TapToFly();
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/TapHint"));
    EXPECT_EQ(Score(), "0");
    EXPECT_TRUE(Shows("Hud/Score"));

    // Nor are presses on the interface's buttons: the hint hides with the interface and comes back with it.
    Tap("*/Switcher/HideButton");
    EXPECT_FALSE(Shows("*/TapHint"));
    EXPECT_FALSE(Shows("Hud/Score"));
    Tap("*/Switcher/ShowButton");
    EXPECT_TRUE(Shows("*/TapHint"));

    const Vec2 start = Chest()->Position();
    const Vec2 gate = Generator()->Obstacles().front()->Object().Position();
    const auto floor = Find<SpriteRenderer>("Backdrop/Sand"), dunes = Find<SpriteRenderer>("Backdrop/NearDunes");
    game->Wait(3);
    // Exact equality is meant: while the ragdoll is kinematic and the gates stand, not even a
    // small drift is allowed over three seconds.
    EXPECT_EQ(Chest()->Position(), start);
    EXPECT_EQ(Generator()->Obstacles().front()->Object().Position(), gate);
    EXPECT_EQ(floor->TextureOffset(), Vec2());
    EXPECT_EQ(dunes->TextureOffset(), Vec2());
    for (const auto& body : Ragdoll()->Object().GetComponentsInChildren<RigidBody>()) EXPECT_TRUE(body->IsKinematic());

    TapToFly();
    // Short enough for gravity to have taken little of the lift before the speed is read.
    game->Wait(0.05f);
    for (const auto& body : Ragdoll()->Object().GetComponentsInChildren<RigidBody>()) EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(Generator()->IsMoving());
    EXPECT_GT(Chest()->Velocity().y, 3);
    game->Wait(0.5f);
    EXPECT_GT(Chest()->Position().y, start.y + 0.5f);
    EXPECT_LT(Generator()->Obstacles().front()->Object().Position().x, gate.x - 1);
    // The sand is nearer than the dunes and has to scroll faster. With the next line this also
    // says that both layers move.
    EXPECT_GT(floor->TextureOffset().x, dunes->TextureOffset().x);
    EXPECT_GT(dunes->TextureOffset().x, 0);
    EXPECT_FALSE(Shows("*/TapHint"));
}

TEST_F(FlappyTest, ATapDrawsTheRagdollBackTowardsTheMiddleAndCancelsItsFall) {
    Open();
    Choose("Default");
    TapToFly();
    game->Wait(0.2f);
    Chest()->SetPosition({5, 1});
    // Each tap keeps 0.8 of the distance from x = 0: 5 becomes 4, then 3.2, then 2.56.
    for (const float expected : {4.f, 3.2f, 2.56f}) {
        game->Down(FlappyPilot::TapPoint);
        // Read while the pointer is still down, because the press moves the ragdoll and not the
        // release.
        EXPECT_NEAR(Chest()->Position().x, expected, 0.05f);
        game->Up();
    }

    // However fast it falls, and however often it is tapped, a tap gives it one lift.
    game->Wait(0.9f);
    ASSERT_LT(Chest()->Velocity().y, -3);
    TapToFly();
    game->Wait(0.05f);
    const float lift = Chest()->Velocity().y;
    EXPECT_GT(lift, 3);
    TapToFly();
    game->Wait(0.05f);
    // A tap sets the upward speed afresh. If it added to the speed, a lift of 5 would come to
    // nearly 10, where less than 6 is allowed.
    EXPECT_LT(Chest()->Velocity().y, lift * 1.2f);
}

TEST_F(FlappyTest, EachGateScoresOnceAndAgainOnlyOnceItHasComeRoundAgain) {
    Open();
    Choose("Default");
    // Counts the gates as they go by the chest, each once until it comes round again.
    std::set<const PipeObstacle*> behind;
    int passed = 0;
    for (int frame = 0; frame < 40 * 60 && passed < 7; ++frame) {
        pilot->Step();
        for (const Ref<PipeObstacle>& gate : Generator()->Obstacles()) {
            const float x = gate->Object().Position().x - Chest()->Position().x;
            // `insert` reports true only for a gate that was not yet in the set, so one that stays
            // behind the chest is counted once.
            if (x < -1 && behind.insert(gate.Get()).second) ++passed;
            // A gate is forgotten only when it is 3 ahead again. The gap between -1 and 3 keeps
            // one near the chest from being counted twice.
            if (x > 3) behind.erase(gate.Get());
        }
    }
    ASSERT_EQ(passed, 7) << "the pilot fell";
    game->Wait(0.2f);
    EXPECT_EQ(Score(), "7");
    // Five gates go round: those that came back at the right have their triggers on again.
    for (const Ref<PipeObstacle>& gate : Generator()->Obstacles()) {
        const float x = gate->Object().Position().x - Chest()->Position().x;
        // Gates within 1 of the chest are left out, as their trigger may be just about to change.
        if (std::abs(x) > 1) {
            EXPECT_EQ(gate->ScoreCollider()->Enabled(), x > 0) << x;
        }
    }
}

TEST_F(FlappyTest, OnlyAGateThatTheMainBodyLeavesScoresAndNotOneSwitchedOffOverIt) {
    Open();
    Choose("Default");
    TapToFly();
    game->RunFrame();
    // Stops the gates, so that from here on they move only when the test places them.
    Generator()->SetEnable(false);
    const Ref<PipeObstacle> gate = Generator()->Obstacles().front();
    const auto moveOver = [&] {
        // A kinematic chest does not fall, so it stays inside the gate while the frames pass.
        Chest()->SetKinematic(true);
        gate->Object().SetPosition(Chest()->Position());
        game->Wait(0.1f);
    };

    moveOver();
    // Switching the trigger off ends the overlap just as leaving does, but the chest has not
    // passed the gate and no point may come of it.
    gate->SwitchScoreCollider(false);
    game->Wait(0.1f);
    EXPECT_EQ(Score(), "0");

    gate->SwitchScoreCollider(true);
    moveOver();
    // Moving the gate 3 to the left leaves the chest on its right, as in flight. That gives the
    // point, and the trigger goes off so that the gate cannot score twice.
    gate->Object().SetPosition(Chest()->Position() + Vec2{-3, 0});
    game->Wait(0.1f);
    EXPECT_EQ(Score(), "1");
    EXPECT_FALSE(gate->ScoreCollider()->Enabled());
}

TEST_F(FlappyTest, TheFifthContactOfALifeKillsAndEveryContactLeavesAWoundOfItsKind) {
    Open();
    Choose("Default");
    TapToFly();
    game->RunFrame();
    const Ref<Collider> floor = Find<Collider>("Floor"), ceiling = Find<Collider>("Ceiling");
    const Ref<Collider> pipe = Find<Collider>("Obstacles/*/Bottom");
    const auto contact = [&](Ref<Collider> other) {
        // The collision is built by hand and given straight to the ragdoll's damage system, so
        // each call is exactly one touch, whatever the physics does.
        Collision collision;
        collision.collider = Chest()->Object().GetComponent<Collider>();
        collision.otherCollider = other;
        collision.point = Chest()->Position();
        Destructable().OnCollided(collision);
        const auto stamps = game->Find("@DamageStamp");
        // Gives the width of the last stamp found, or 0 when the contact left none.
        return stamps.empty() ? 0 : stamps.back()->GetComponent<DamageStamp>()->Size().x;
    };

    float pipeWound = 0, floorWound = 0;
    for (int touch = 1; touch <= 4; ++touch) {
        // Odd touches are with the pipe and even ones with the ceiling, so after the fourth
        // `pipeWound` holds the ceiling's wound. The floor's is compared with that one: for a
        // width of 1 it has to be 0.7.
        pipeWound = contact(touch % 2 ? pipe : ceiling);
        game->RunFrame();
        EXPECT_TRUE(Neck()->Enabled()) << touch;
    }
    floorWound = contact(floor);
    EXPECT_FALSE(Neck()->Enabled());
    EXPECT_FALSE(Generator()->IsMoving());
    EXPECT_NEAR(floorWound / pipeWound, 0.7f, 0.01f);
    // A stamp lasts only until the next frame, which is why `contact` measures it at once.
    game->RunFrame();
    EXPECT_TRUE(game->Find("@DamageStamp").empty());

    // Further contacts still wound, and end nothing again.
    EXPECT_GT(contact(pipe), 0);
    game->Wait(0.6f);
    // A tap no longer lifts a dead ragdoll, so its speed must still point down.
    TapToFly();
    game->Wait(0.05f);
    EXPECT_LT(Chest()->Velocity().y, 0);
    // The count goes on below zero with further contacts, so the death has to come once, when the
    // life is used up, and not at each count that is not positive.
    EXPECT_LT(Destructable().TouchCounts(), 0);

    // Its window comes 1.5 s after the death.
    game->Wait(0.6f);
    // About 1.25 s have passed since the death, short of the 1.5 s. The next half second takes it
    // past them.
    EXPECT_FALSE(Shows("*/GameOver/Card"));
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/GameOver/Card"));
    EXPECT_EQ(TextOf("*/GameOver/Card/Content/Score/Value"), "0");
    EXPECT_TRUE(Find<DestructibleSprite>("Ragdolls/Default")->IsDamaged());
}

TEST_F(FlappyTest, TheGameOverWindowWaitsForAnUnlockThatIsOnShow) {
    Open();
    Choose("Default");
    TapToFly();
    // Falls for up to five seconds without a tap. The gates stopping is the sign that the ragdoll
    // has died.
    for (int frame = 0; frame < 300 && Generator()->IsMoving(); ++frame) game->RunFrame();
    ASSERT_FALSE(Generator()->IsMoving());
    Find<sandbox_screen::Achievement>("*/Achievement")->ShowAchievement(Sprite::Load("ragdolls/Brown"), "Brown");
    // The window would be due 1.5 s after the death, so its absence at 2 s is the work of the
    // achievement on show.
    game->Wait(2);
    EXPECT_FALSE(Shows("*/GameOver/Card"));
    game->Wait(2);
    EXPECT_TRUE(Shows("*/GameOver/Card"));
}

TEST_F(FlappyTest, TheContinueBringsTheRagdollBackWholeAndThePipesHarmlessForAMoment) {
    Open();
    Choose("Default");
    const Vec2 start = Chest()->Position();
    // The pose of every part is kept from before the flight, as the crash bends the limbs and
    // tears the head off.
    std::vector<std::pair<Ref<SceneObject>, Pose>> pose;
    for (const auto& part : Ragdoll()->Object().GetComponentsInChildren<core::CommonRagdollPart>()) {
        pose.emplace_back(&part->Object(), part->Object().LocalPose());
    }
    const float neckLength = Find("*/Head").LocalPosition().Length();
    FlyTo(1);
    Crash();
    ASSERT_FALSE(Neck()->Enabled());

    // No wait follows the tap, because the ragdoll must already be whole and in place before any
    // physics step could hide a fault in its pose.
    Tap("*/GameOver/Card/Content/Continue", 0);
    EXPECT_EQ(Destructable().TouchCounts(), FlappyDestructableSystem::DefaultCount);
    EXPECT_TRUE(Neck()->Enabled());
    // The ragdoll hangs still again, as at the start, until the player taps.
    EXPECT_TRUE(Chest()->IsKinematic());
    EXPECT_LT((Chest()->Position() - start).Length(), 0.01f);
    for (const auto& [part, local] : pose) {
        EXPECT_LT((part->LocalPosition() - local.position).Length(), 0.02f) << part->Path();
    }
    game->Wait(0.6f);
    EXPECT_FALSE(Shows("*/GameOver/Card"));
    EXPECT_TRUE(Shows("*/TapHint"));
    EXPECT_EQ(Score(), "1");
    const auto pipes = [&] {
        int solid = 0;
        for (const Ref<PipeObstacle>& gate : Generator()->Obstacles()) {
            for (const auto& collider : FieldOf<std::vector<Ref<Collider>>>(*gate, "colliders"))
                solid += collider->Enabled();
        }
        return solid;
    };
    EXPECT_EQ(pipes(), 0);
    // The harmless time must not run while the ragdoll waits, or a slow player would lose it
    // before the first tap.
    game->Wait(2);
    EXPECT_FALSE(Generator()->IsMoving());
    EXPECT_EQ(pipes(), 0);

    TapToFly();
    EXPECT_TRUE(Generator()->IsMoving());
    // These 168 steps last a little over 2.8 s, since each tap adds a frame, and the pipes must
    // still be off. The 24 steps further down take the flight past 3 s, when they must be on.
    for (int frame = 0; frame < 2.8f * 60; ++frame) pilot->Step();
    EXPECT_FALSE(Shows("*/TapHint"));
    EXPECT_EQ(pipes(), 0);
    // The head is held where it belongs, not where it lay when the neck was let go.
    EXPECT_NEAR((Find("*/Head").Position() - Chest()->Position()).Length(), neckLength, 0.08f);
    for (int frame = 0; frame < 0.4f * 60; ++frame) pilot->Step();
    // Each gate has two solid colliders, so five gates give 10. All of them have to come back, not
    // just those ahead.
    EXPECT_EQ(pipes(), 2 * static_cast<int>(Generator()->Obstacles().size()));

    // The continue has been used, so the second death of the same run may only offer it locked. A
    // restart has to make it available again.
    Crash();
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/ContinueLocked"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Continue"));
    EXPECT_FALSE(Find<Button>("*/GameOver/Card/Content/Continue")->Enabled());
    Tap("*/GameOver/Card/Content/Restart", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    Choose("Default");
    TapToFly();
    Crash();
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/ContinueLocked"));
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Continue"));
    EXPECT_TRUE(Find<Button>("*/GameOver/Card/Content/Continue")->Enabled());
}

TEST_F(FlappyTest, AnUnlockAndANewBestAreSavedAsTheyComeAndWhenThePlayerLeaves) {
    // A best of 12 with Brown, whose score is 10, still locked: the record of another device, say.
    Open([](core::GameData& record) { record.FlappyData->BestScore = 12; });
    Choose("Default");
    // Nine gates take longer than the usual limit allows for, hence 60 seconds.
    FlyTo(9, 60);
    EXPECT_FALSE(Stored().SandboxData->IsUnblocked("Brown"));
    FlyTo(10);
    // The kind is unlocked by the score of this run. The best of 12 neither unlocks it beforehand
    // nor keeps it locked, although 10 is no new best.
    EXPECT_TRUE(Stored().SandboxData->IsUnblocked("Brown"));
    FlyTo(13);
    Tap("*/BottomBar/Home", 1);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
    EXPECT_EQ(Stored().FlappyData->BestScore, 13);
}

/// Counts the saves that it is asked for.
struct CountingSaves final : Tracked, core::ISaveLoadService {
    // Nothing is written, so a test reads from the counter alone whether a save was asked for.
    void Save() override { ++saves; }
    void Load(const LoadCallback&) override {}

    int saves = 0;
};

TEST_F(FlappyTest, EachMilestoneAboveTheBestThatTheVisitBeganWithIsSavedOnce) {
    Open();
    CountingSaves store;
    core::FlappyPointsList list;
    // The visit begins with a best of 12, so the default list's first milestone, 5, is already
    // behind and must not cause a save.
    FlappyPointsAnalytics milestones(&store, &list, 12);
    std::vector<int> savedAt;
    for (int points = 1; points <= 60; ++points) {
        // Comparing the counter around the call ties each save to the score that caused it. A
        // score saved twice would need a second call with the same points.
        const int before = store.saves;
        milestones.TrySendEvents(points);
        if (store.saves > before) savedAt.push_back(points);
    }
    EXPECT_THAT(savedAt, testing::ElementsAre(15, 20, 30, 40, 50));

    // A record without a list of its own counts on the default one.
    FlappyPointsAnalytics unlisted(&store, nullptr, 0);
    // Without a list the lookup has to fall back on the default one, whose first entry is 5
    // points. The check comes first because the result is followed right after.
    ASSERT_TRUE(unlisted.GetCurrentData(0));
    EXPECT_EQ(unlisted.GetCurrentData(0)->PointsValue, 5);
}

TEST_F(FlappyTest, EveryOfferedKindHasATemplateWhoseMainBodyHasOneColliderThatMeetsTheGates) {
    Open();
    const int gateLayer = Layers::Index(FlappyRagdollPresenter::LayerNameGate);
    const auto& cards = Find("*/Choice/Kinds").Children();
    ASSERT_EQ(cards.size(), Kinds.size());
    const auto templates = Resources::LoadAll<FlappyRagdollPresenter>("FlappyRagdolls");
    for (const auto& card : cards) {
        const auto type = card->GetComponent<RagdollTypeButton>()->Type;
        // Cards and templates are matched by the ragdoll's type, not by name, so the names of the
        // two may differ.
        const auto found =
            std::ranges::find_if(templates, [&](const auto& ragdoll) { return ragdoll->Type() == type; });
        // Stops here when nothing was found, as the iterator is followed on the next line.
        ASSERT_NE(found, templates.end()) << card->Name() << " has no template";
        SceneObject& root = (*found)->Object();
        int meeting = 0;
        root.ForEach([&](SceneObject& object) {
            for (const auto& component : object.Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                // Limbs have bodies of their own and do not count. What is left are colliders that
                // belong to the root's body and whose layer meets the gates' layer.
                if (collider && collider->AttachedBody() == root.GetComponent<RigidBody>() &&
                    Layers::CollisionMask(object.Layer()).Contains(gateLayer))
                    ++meeting;
            }
        });
        // With none the main body could never leave a gate and score, and with two it would meet
        // each gate twice.
        EXPECT_EQ(meeting, 1) << card->Name();
    }

    for (const Ref<PipeObstacle>& gate : Generator()->Obstacles()) {
        EXPECT_EQ(gate->ScoreCollider()->Object().Layer(), gateLayer);
        EXPECT_TRUE(gate->ScoreCollider()->IsTrigger());
        // The score trigger must stay out of the list of solid colliders, which is switched off
        // for a while after a continue.
        EXPECT_THAT(FieldOf<std::vector<Ref<Collider>>>(*gate, "colliders"),
                    testing::Not(testing::Contains(gate->ScoreCollider())));
    }
    // The gates have to move left, towards the ragdoll, so the speed is negative.
    EXPECT_LT(FieldOf<float>(*Generator(), "movingSpeed"), 0);
}

TEST_F(FlappyTest, AWindowResizedInFlightLosesNothing) {
    Open();
    Choose("Default");
    FlyTo(1);
    // Narrow, wide and back to the usual shape, with half a second of flight in each. Reaching 3
    // points afterwards shows that the run and its score came through.
    for (const Vec2 size : {Vec2{1440, 1080}, {2520, 1080}, {1920, 1080}}) {
        game->Resize(size);
        for (int frame = 0; frame < 30; ++frame) pilot->Step();
    }
    FlyTo(3);
}

}  // namespace
}  // namespace sandlark::arcade_modes::flappy
