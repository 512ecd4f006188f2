/*
 * Runs small JSON scenes frame by frame to check how the camera follows its leading virtual camera
 * and how long particles live. Tests change a priority, target, limit or time scale, let time
 * pass, and read the result from Camera::Main(), the built frame or the effect. The particle tests
 * reuse the camera scene, whose objects add no vertices of their own.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Types.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() : EngineTest(RegisterRenderTypes) {
        Build(R"({
            "Camera": {"components": {"Camera": {"blendTime": 1}}},
            "Free": {"position": [2, 1], "components": {"VirtualCamera": {"priority": 10, "size": 4}}},
            "Chase": {"position": [12, 1], "components": {"VirtualCamera": {"size": 2}}},
            "Hills": {"position": [0, 3], "components": {"Parallax": {"factor": [0.5, 0]}}}})");
    }
};

TEST_F(CameraTest, ItHasTheLeadingViewBeforeTheFirstFrame) {
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 4);
    EXPECT_TRUE(Near(Camera::Main()->ScreenToWorld({960, 1080}), {2, 5}));
    EXPECT_TRUE(Near(Camera::Main()->WorldToViewport({2, -3}), {0.5f, 0}));
}

TEST_F(CameraTest, ItBlendsToANewLeaderEvenWhilePaused) {
    RunFrames();
    Time::SetScale(0);
    // An equal priority is enough for Chase to take the lead from Free. Halfway through the
    // one-second blend, x is (2 + 12) / 2 = 7 and the size is (4 + 2) / 2 = 3.
    Find<VirtualCamera>("Chase")->SetPriority(10);
    RunFor(0.5f);
    EXPECT_TRUE(Near(Camera::Main()->Position(), {7, 1}, 0.01f));
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 3, 0.01f);
    RunFor(0.6f);
    EXPECT_TRUE(Near(Camera::Main()->Position(), {12, 1}));
    // Parallax depends on the camera's position, not on its travel: 12 * 0.5 = 6 in x, while the
    // factor 0 leaves y at 3.
    EXPECT_TRUE(Near(Find("Hills").Position(), {6, 3}));
}

TEST_F(CameraTest, ItFollowsATargetWithinItsLimitsAndStaysWhenTheTargetGoes) {
    const Ref<SceneObject> target = Build(R"({"Target": {"position": [30, 0]}})");
    Find<VirtualCamera>("Free")->SetFollow(target);
    // The limits are 6 high and a size of 4 shows 8, so the size has to shrink to 3.
    Find<VirtualCamera>("Free")->SetLimits(Rect{{-20, -3}, {20, 3}});
    RunFrames();
    EXPECT_LT(Camera::Main()->Position().x, 10);
    RunFor(1);
    Destroy(target);
    RunFor(1);
    EXPECT_TRUE(Near(Camera::Main()->VisibleRect().max, {20, 3}));
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 3);
}

class ParticleTest : public CameraTest {};

TEST_F(ParticleTest, AOneShotRemovesItselfOnlyAfterItsChildren) {
    const Ref<SceneObject> blast = Build(R"({"Blast": {
        "components": {"ParticleEffect": {"sprites": ["effects/dot"], "burst": 5, "lifetime": 0.2,
                                          "destroyWhenDone": true}},
        "children": {"Smoke": {"components": {"ParticleEffect": {"sprites": ["effects/dot"], "burst": 3,
                                                                 "delay": 0.5, "lifetime": 0.5}}}}}})");
    RunFrames();
    EXPECT_EQ(SystemOf<Renderer>().BuildFrame().vertices.size(), 5u * 4);
    RunFor(0.8f);
    // The parent's dots lived 0.2 seconds and are gone. Smoke's three live from 0.5 to 1.0 and
    // keep the parent from removing itself.
    EXPECT_EQ(SystemOf<Renderer>().BuildFrame().vertices.size(), 3u * 4);
    RunFor(0.3f);
    EXPECT_FALSE(blast);
}

TEST_F(ParticleTest, AStreamKeepsItsRateFreezesWhilePausedAndRunsOutAfterStop) {
    const auto stream = Build(R"({"Blood": {"components": {"ParticleEffect": {"sprites": ["effects/drop"],
        "rate": 20, "loop": true, "duration": 0.3, "lifetime": 2, "playOnEnable": false}}}})")
                            ->GetComponent<ParticleEffect>();
    RunFrames();
    EXPECT_FALSE(stream->IsPlaying());

    stream->Play();
    RunFor(1);
    Time::SetScale(0);
    // Three seconds exceed the lifetime of 2, so particles aging in real time would be gone.
    RunFor(3);
    EXPECT_NEAR(stream->ParticleCount(), 20, 1);

    Time::SetScale(1);
    stream->Stop();
    RunFor(1);
    // Stop ends only the emission: the youngest particle is about one second old here and has
    // another to live.
    EXPECT_TRUE(stream->IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(stream->IsPlaying());
}

}  // namespace
}  // namespace sandlark
