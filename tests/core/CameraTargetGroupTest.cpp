/*
 * Checks that a target group moves to the weighted mean of its members and that a following camera
 * settles on it.
 */
#include "core/camera/CameraTargetGroup.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "tests/core/CoreTest.h"

namespace sandlark::core {
namespace {

using CameraTargetGroupTest = CoreTest<>;

TEST_F(CameraTargetGroupTest, ACameraOnTheGroupFramesItsWeightedCentreAndHoldsWhenItEmpties) {
    Build(R"({
        "Group": {"position": [-9, 0], "components": {"CameraTargetGroup": {}}},
        "Camera": {"components": {"Camera": {}, "VirtualCamera": {"follow": "Group", "damping": 0}}},
        "Hero": {"position": [2, 0]}, "Look": {"position": [6, 4]}})");
    const Ref<CameraTargetGroup> group = Find<CameraTargetGroup>("Group");
    const Ref<SceneObject> hero = &Find("Hero");
    const Ref<SceneObject> look = &Find("Look");
    group->AddMember(hero, 3, 0);
    group->AddMember(look, 1, 0);
    RunFrames(2);
    // Weights 3 and 1 give x = (3 * 2 + 1 * 6) / 4 = 3 and y = (3 * 0 + 1 * 4) / 4 = 1.
    EXPECT_TRUE(Near(group->Object().Position(), {3, 1}));
    EXPECT_TRUE(Near(Camera::Main()->Position(), {3, 1}, 0.01f));

    group->RemoveMember(*look);
    hero->SetPosition({5, -1});
    RunFrames(2);
    EXPECT_TRUE(Near(group->Object().Position(), {5, -1}));

    group->RemoveMember(*hero);
    // The hero moves after leaving, so a group that still tracked it, or fell back to its own
    // start at -9, would show.
    hero->SetPosition({40, 0});
    RunFrames(2);
    EXPECT_TRUE(Near(group->Object().Position(), {5, -1}));
    EXPECT_TRUE(Near(Camera::Main()->Position(), {5, -1}, 0.01f));
}

}  // namespace
}  // namespace sandlark::core
