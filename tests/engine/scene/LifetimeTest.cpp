/*
 * Checks when objects, events and coroutines begin, run and end. Witness logs the engine's calls
 * in order, while Counter counts steps, frames and resumes, so a test advances time and compares
 * the log or the counts with exact values. These values rest on 60 frames and 50 physics steps per
 * second of game time. Many tests destroy, disable or throw in the middle of a run, to show that
 * the rest carries on and that old references read as dead.
 */
#include <gmock/gmock.h>

#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has no engine base, so a Ref to it must follow the object's life through a pointer to Witness's
// second base.
struct IFace {
    virtual ~IFace() = default;
};

/// Logs the engine's calls.
struct Witness : Component, IFace {
    void Note(const std::string& call) const { Log::Info(Object().Name() + ' ' + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Counter : Component {
    void OnFixedUpdate() override { ++steps; }
    void OnUpdate() override {
        // The count rises before the test, so a failingFrame of 0 never matches and the failing
        // frame is counted too.
        if (++frames == failingFrame) throw std::runtime_error("broken");
    }

    Routine Count(Wait wait) {
        // The first increment happens before any wait, so resumes is 1 as soon as the routine has
        // started.
        for (++resumes; true; ++resumes) co_await wait;
    }

    int steps = 0;
    int frames = 0;
    int resumes = 0;
    int failingFrame = 0;
};

class LifetimeTest : public EngineTest {
protected:
    LifetimeTest()
        : EngineTest([](TypeRegistry& types) {
              types.Add<Witness>();
              types.Add<Counter>();
          }) {}

    static Ref<Counter> NewCounter() { return SceneObject::Create("Counter")->AddComponent<Counter>(); }
};

TEST_F(LifetimeTest, ASceneEndsBeforeTheNextIsCreatedAndStarted) {
    WriteAsset("scenes/Old.json", R"({"children": {"Old": {"components": {"Witness": {}}}}})");
    WriteAsset("scenes/New.json", R"({"children": {
        "A": {"components": {"Witness": {}}},
        "Asleep": {"active": false, "components": {"Witness": {}}},
        "B": {"components": {"Witness": {}}}}})");
    SceneManager::Load("Old");
    RunFrames();
    Time::SetScale(0);
    // Drops the lines Old logged while starting, so that only the change of scenes is compared.
    log.clear();

    SceneManager::Load("New");
    // Load only asks for the change; the old scene stays current until a frame runs.
    EXPECT_EQ(SceneManager::CurrentName(), "Old");
    RunFrames();
    // Asleep is inactive and gets no call at all, not even create. Starts come after every object
    // has been created and enabled.
    EXPECT_THAT(log, ElementsAre("Old disable", "Old destroy", "A create", "A enable", "B create", "B enable",
                                 "A start", "B start"));
    EXPECT_EQ(Time::Scale(), 1);

    SceneManager::Load("Nowhere");
    RunFrames();
    EXPECT_EQ(SceneManager::CurrentName(), "New");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(LifetimeTest, DestructionWaitsForTheFramesEndAndKillsEveryReference) {
    const Ref<SceneObject> parent = Build(R"({"Parent": {"children": {"Child": {"components": {"Witness": {}}}}}})");
    const Ref<IFace> face = static_cast<IFace*>(Find<Witness>("Parent/Child").Get());

    Destroy(parent);
    // The child is destroyed twice, by itself and with its parent, yet must log "destroy" once.
    Destroy(parent->Find("Child"));
    EXPECT_TRUE(face);
    RunFrames();
    NewCounter();  // Takes the freed slots.

    EXPECT_FALSE(parent);
    EXPECT_FALSE(face);
    EXPECT_THROW(parent->Name(), DeadReferenceError);
    EXPECT_EQ(std::ranges::count(log, "Child destroy"), 1);
}

TEST_F(LifetimeTest, PhysicsStepsFollowGameTimeAndASlowFrameIsCapped) {
    const Ref<Counter> counter = NewCounter();
    RunFor(1.05f);
    // At 0.02 seconds a step, 1.05 seconds hold 52.5 steps, of which 52 are complete.
    EXPECT_EQ(counter->steps, 52);

    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(counter->steps, 52);
    // Frames go on while paused: 63 in the first 1.05 seconds and 60 in the next one.
    EXPECT_EQ(counter->frames, 123);

    Time::SetScale(1);
    engine->RunFrame(10);
    // Ten seconds would be 500 steps, but only three are run for one slow frame.
    EXPECT_EQ(counter->steps, 55);
}

TEST_F(LifetimeTest, AnErrorEndsOneCallAlone) {
    const Ref<Counter> broken = NewCounter();
    const Ref<Counter> sound = NewCounter();
    broken->failingFrame = 2;
    RunFrames(3);

    EXPECT_EQ(broken->frames, 3);
    EXPECT_EQ(sound->frames, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken (in Counter of Counter)"));
}

TEST_F(LifetimeTest, AnEventSurvivesWhatItsHandlersDo) {
    auto event = std::make_unique<Event<int>>();
    Tracked first, second, third;
    auto shortLived = std::make_unique<Tracked>();
    std::string calls;
    event->Add(first, [&](int round) {
        calls += 'a';
        event->Remove(&second);
        event->Add(third, [&](int) { calls += 'd'; });
        if (round == 3) event.reset();
    });
    event->Add(second, [&](int) { calls += 'b'; });
    event->Add(*shortLived, [&](int) {
        calls += 'c';
        throw std::runtime_error("broken");
    });

    event->Raise(1);
    shortLived.reset();
    event->Raise(2);
    event->Raise(3);
    // Round 1 gives "ac": b is removed before its turn, and d, added during the round, has to
    // wait. Round 2 gives "ad", as c's owner is gone and only the d from round 1 is called. Round
    // 3 gives "a", because the event is destroyed before the next handler.
    EXPECT_EQ(calls, "acada");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LifetimeTest, RoutinesWaitAsAsked) {
    // The numbers are the resumes expected in two seconds of play and then in two paused ones.
    // Seconds(0.5f) fits four times into two seconds and stands still while paused; RealSeconds
    // does not.
    const struct {
        Wait wait;
        int playing;
        int paused;
    } cases[] = {{NextFrame(), 120, 120}, {Seconds(0), 120, 120},    {EndOfFrame(), 120, 120},
                 {Seconds(0.5f), 4, 0},   {RealSeconds(0.5f), 4, 4}, {NextFixedStep(), 100, 0}};
    for (const auto& [wait, playing, paused] : cases) {
        SCOPED_TRACE(static_cast<int>(wait.what));
        // Also undoes the time scale of 0 that the previous case leaves behind.
        Restart();
        const Ref<Counter> counter = NewCounter();
        counter->StartCoroutine(counter->Count(wait));
        EXPECT_EQ(std::exchange(counter->resumes, 0), 1);
        RunFor(2);
        EXPECT_EQ(std::exchange(counter->resumes, 0), playing);
        Time::SetScale(0);
        RunFor(2);
        EXPECT_EQ(counter->resumes, paused);
    }
}

TEST_F(LifetimeTest, ARoutineEndsWithItsHostsObjectOrItsOwnerButNotWithADisabledComponent) {
    const Ref<Counter> host = NewCounter();
    const Ref<Counter> owner = NewCounter();
    const Coroutine own = host->StartCoroutine(host->Count(NextFrame()));
    const Coroutine guest = host->StartCoroutine(owner->Count(NextFrame()));

    host->SetEnabled(false);
    Destroy(owner);
    RunFrames(2);
    EXPECT_TRUE(own.IsRunning());
    EXPECT_FALSE(guest.IsRunning());

    host->Object().SetActive(false);
    host->Object().SetActive(true);
    RunFrames(2);
    // One resume at the start and two from the frames while the component was disabled.
    // Deactivating the object ended the routine, and activating it again does not revive it.
    EXPECT_EQ(host->resumes, 3);
    // The handle stays true after its routine has ended; use IsRunning to learn whether it still
    // runs.
    EXPECT_TRUE(own);
}

// Takes the text by value, because the routine reads it frames later, when the caller's argument
// may be gone. An empty text makes it fail after its wait.
Routine Say(std::string text, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (text.empty()) throw std::runtime_error("broken");
    Log::Info(text);
}

Routine Story(ICoroutine& host, const Coroutine& self) {
    co_await Say("part", 1);
    const Coroutine other = host.StartCoroutine(Say("other", 2));
    co_await other;
    // Stopping itself does not cut the routine off here: it runs on to its next co_await, so
    // "stopped" is logged and "never" is not.
    self.Stop();
    Log::Info("stopped");
    co_await Say("never", 0);
}

Routine Failing() {
    // The exception comes out of this co_await and ends the outer routine as well, with a single
    // error.
    co_await Say("", 1);
    Log::Info("never");
}

TEST_F(LifetimeTest, RoutinesAwaitAndStopEachOther) {
    const Ref<Counter> host = NewCounter();
    Coroutine story;
    // Story gets a reference to the variable, which is assigned only once StartCoroutine returns.
    // That is in time, since Story waits a frame before it uses it.
    story = host->StartCoroutine(Story(*host, story));
    host->StartCoroutine(Failing());
    RunFrames(10);

    EXPECT_THAT(log, ElementsAre("part", "other", "stopped"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifetimeTest, MirroredParentsMirrorTheirChildrenAndReparentingKeepsTheWorldPose) {
    Build(R"({"Body": {"position": [1, 0], "rotation": 30, "scale": 2, "mirrored": true,
                       "children": {"Gun": {"position": [1, 0], "rotation": 15}}}})");
    SceneObject& gun = Find("Body/Gun");
    const auto expectPose = [&] {
        // The mirror comes after the rotation: (2, 0) turned by 30 degrees is (√3, 1), flipped to
        // (-√3, 1) and added to (1, 0). Right likewise turns from 30 + 15 = 45 degrees to 135.
        EXPECT_TRUE(Near(gun.Position(), {1 - std::sqrt(3.f), 1}));
        EXPECT_TRUE(Near(gun.Right(), Vec2::FromAngle(135)));
        EXPECT_TRUE(Near(gun.Up(), Vec2::FromAngle(45)));
    };
    expectPose();

    gun.SetParent(nullptr);
    expectPose();
    EXPECT_TRUE(gun.Mirrored());
    EXPECT_TRUE(Near(gun.LocalScale(), {2, 2}));

    gun.SetParent(Find("Body"));
    expectPose();
    // Mirrored is relative to the parent: Body supplies the flip again, so the gun's own flag is
    // cleared. As a root it had to carry the flag itself.
    EXPECT_FALSE(gun.Mirrored());
    EXPECT_THROW(Find("Body").SetParent(gun), ArgumentError);
}

}  // namespace
}  // namespace sandlark
