/*
 * Checks the row of dots that previews a spear's flight: their sizes, their places for a given
 * pull and gravity, and when they show. Each test builds a small thrower in an empty scene,
 * constructs its preview, and then calls Calculate with a pointer position before reading the dots
 * back. The expected places follow from hand + velocity * t + gravity * t² / 2, with t growing by
 * 0.1 s per dot.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/Trajectory.h"
#include "tests/core/CoreTest.h"

namespace sandlark::event_modes {
namespace {

/// Holds a thrower's preview, as a player's figure does.
class Aimer final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(trajectory); }

    // Held by value, so it lives and dies with the component.
    ThrowSpearTrajectoryDecorator trajectory;
};

class TrajectoryTest : public core::CoreTest<Aimer> {
protected:
    /// A preview from the hand at (1, 2), with dots 0.1 s apart and half the world's gravity.
    ThrowSpearTrajectoryDecorator& Preview(int dots, float minScale = 0.2f, float maxScale = 1) {
        const Ref<SceneObject> aimer =
            Build(R"({"Aimer": {
            "components": {"Aimer": {"trajectory": {
                "parent": "Dots", "template": "Dot", "countPoints": )" +
                  std::to_string(dots) + R"(, "spacing": 0.1,
                "gravityDevider": 0.5, "minScale": )" +
                  std::to_string(minScale) + R"(, "maxScale": )" + std::to_string(maxScale) + R"(,
                "startPoint": "Hand", "pushForce": 4}}},
            "children": {"Dots": {}, "Dot": {"position": [-20, 0]}, "Hand": {"position": [1, 2]}}}})");
        // The reference points into the component, so it must not be used once the Aimer is
        // destroyed at the end of a loop's turn.
        ThrowSpearTrajectoryDecorator& preview = aimer->GetComponent<Aimer>()->trajectory;
        preview.Construct();
        return preview;
    }
    // The dots are shown and hidden together through their parent.
    bool DotsShow() { return Find("Aimer/Dots").IsActive(); }
};

// The step is the largest scale divided by the number of dots, and a dot shrinks by it only while
// the one before is still above the least. With 4 dots from 1 the step is 0.25, and the row stops
// at 0.5.
TEST_F(TrajectoryTest, TheDotsShrinkEvenlyFromTheLargestUntilTheLeastAndThenKeepTheirSize) {
    struct Case {
        int dots;
        float minScale;
        float maxScale;
        std::vector<float> scales;
    };
    // The last size may fall below the least: with 5 dots the step is 0.2, and 0.4 is still above
    // 0.3, so the fifth dot gets 0.2. In the third case 0.9 drops to 0.6, already under 0.65, and
    // stays there. No dots at all must give an empty row.
    for (const Case& test : {Case{4, 0.5f, 1, {1, 0.75f, 0.5f, 0.5f}}, Case{5, 0.3f, 1, {1, 0.8f, 0.6f, 0.4f, 0.2f}},
                             Case{3, 0.65f, 0.9f, {0.9f, 0.6f, 0.6f}}, Case{0, 0.5f, 1, {}}}) {
        ThrowSpearTrajectoryDecorator& preview = Preview(test.dots, test.minScale, test.maxScale);
        std::vector<float> scales;
        for (const Ref<SceneObject>& dot : preview.Points()) scales.push_back(dot->LocalScale().x);
        EXPECT_THAT(scales, testing::Pointwise(testing::FloatNear(1e-5f), test.scales)) << test.dots << " dots";
        EXPECT_FALSE(DotsShow()) << "the dots show before an aim";
        // The next case builds another Aimer under the same name, so this one has to be gone
        // before Find looks for it.
        Destroy(Ref<SceneObject>(Find("Aimer")));
        RunFrames();
    }
}

// The pull runs from the pointer to the hand. A pointer at (0, 2) is 1 unit to the left, which
// gives (4, 0), and Strait turns that round to (-4, 0).
TEST_F(TrajectoryTest, APullBackThrowsAwayFromThePointerAtFourTimesItsLengthUpToTheLongestPull) {
    // Without gravity the dots lie on a straight line, so they show the launch velocity alone.
    Physics::SetGravity({});
    struct Case {
        Vec2 pointer;
        ThrowDirection direction;
        /// The launch velocity that the dots show.
        Vec2 force;
    };
    // The pointer at (-2, -2) pulls by (3, 4), a length of 5, yet the velocity (3.12, 4.16) has a
    // length of only 5.2. The pull is therefore capped at 1.3 with its direction kept. The last
    // case, a pointer on the hand, must give zero rather than a broken direction.
    for (const Case& test :
         {Case{{0, 2}, ThrowDirection::Reverted, {4, 0}}, Case{{0, 2}, ThrowDirection::Strait, {-4, 0}},
          Case{{1, 1.5f}, ThrowDirection::Reverted, {0, 2}}, Case{{-2, -2}, ThrowDirection::Reverted, {3.12f, 4.16f}},
          Case{{1, 2}, ThrowDirection::Reverted, {0, 0}}}) {
        ThrowSpearTrajectoryDecorator& preview = Preview(3);
        preview.Calculate(test.pointer, test.direction);
        const std::vector<Vec2> dots = preview.GetPositionsArray();
        ASSERT_EQ(dots.size(), 3u);
        for (size_t i = 0; i < dots.size(); ++i) {
            // The first dot stands one step of time along the flight, not at the hand.
            EXPECT_TRUE(Near(dots[i], Vec2{1, 2} + test.force * (0.1f * static_cast<float>(i + 1)), 1e-4f))
                << "towards " << test.pointer.x << ", " << test.pointer.y << ": dot " << i;
        }
        Destroy(Ref<SceneObject>(Find("Aimer")));
        RunFrames();
    }
}

TEST_F(TrajectoryTest, GravityBendsTheFlightByItsShareAndAZeroPullDropsStraightDown) {
    Physics::SetGravity({0, -10});
    ThrowSpearTrajectoryDecorator& preview = Preview(4);
    preview.Calculate({1, 2}, ThrowDirection::Reverted);
    const std::vector<Vec2> dots = preview.GetPositionsArray();
    for (const auto& [dot, height] : {std::pair{0, 1.975f}, {1, 1.9f}, {2, 1.775f}, {3, 1.6f}}) {
        EXPECT_TRUE(Near(dots[dot], {1, height})) << "dot " << dot;
    }

    // The same preview is aimed again and must not keep anything of the last aim. Its fourth dot,
    // at 0.4 s, stands at (2.6, 1.6).
    preview.Calculate({0, 2}, ThrowDirection::Reverted);
    EXPECT_TRUE(Near(preview.GetPositionsArray()[3], {1 + 4 * 0.4f, 2 - 0.5f * 5 * 0.16f}));
}

// Clear only hides; the places are compared exactly, so the dots may not be moved or reset by it.
TEST_F(TrajectoryTest, ClearHidesTheDotsWhereTheyStand) {
    ThrowSpearTrajectoryDecorator& preview = Preview(5);
    preview.Show();
    preview.Calculate({0, 1}, ThrowDirection::Reverted);
    const std::vector<Vec2> aimed = preview.GetPositionsArray();
    ASSERT_TRUE(DotsShow());
    preview.Clear();
    EXPECT_FALSE(DotsShow());
    EXPECT_EQ(preview.GetPositionsArray(), aimed);
}

}  // namespace
}  // namespace sandlark::event_modes
