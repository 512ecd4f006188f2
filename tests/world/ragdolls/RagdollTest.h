/*
 * Gives tests a canyon in which to place a ragdoll, command its limbs and measure its posture.
 * Stand puts one just above the ground and returns its presenter, the handle that the other
 * helpers take. They reach limbs by a path below the ragdoll's Body, and that path must name an
 * existing part. Stands judges by Height, which divides by scale so that one set of limits serves
 * ragdolls of different sizes.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "tests/support/WorldTest.h"
#include "world/active_ragdoll/RagdollHandler.h"
#include "world/ragdolls/RagdollPresenter.h"

namespace sandlark::world {

/// The canyon, with ways to look at a ragdoll's limbs.
class RagdollTest : public WorldTest {
protected:
    using Ragdoll = Ref<RagdollPresenter>;
    static constexpr core::RagdollType Driven = core::RagdollType::Default;
    static constexpr core::RagdollType Balancing = core::RagdollType::Grandpa;

    Ragdoll Stand(core::RagdollType type, float x, bool isFliped = false, float scale = 1) {
        const Ragdoll ragdoll = Place(type, {x, GroundY + 0.8f}, isFliped).As<RagdollPresenter>();
        // The scale goes on each part after placing, so the starting height is the same for any
        // scale.
        for (const Ref<SceneObject>& part : ragdoll->AllParts()) part->SetLocalScale({scale, scale});
        return ragdoll;
    }

    static SceneObject& Limb(Ragdoll ragdoll, const std::string& path) {
        return *ragdoll->Object().Find("Body/" + path);
    }
    static Vec2 Hip(Ragdoll ragdoll) { return Limb(ragdoll, "Hip").Position(); }
    /// What bears a standing ragdoll: the skeleton's root and the two feet.
    static std::array<Vec2, 3> Stance(Ragdoll ragdoll) {
        const SceneObject* skeleton = ragdoll->Object().Find("Body/Skeleton").Get();
        // A ragdoll without a skeleton object gives its hip as the first point instead.
        return {skeleton ? skeleton->Position() : Hip(ragdoll), Limb(ragdoll, "FrontLeg/Foot").Position(),
                Limb(ragdoll, "BackLeg/Foot").Position()};
    }
    static RagdollHandler& Driver(Ragdoll ragdoll) { return *ragdoll->Object().GetComponent<RagdollHandler>(); }
    /// As the menu of that limb would.
    static void Do(Ragdoll ragdoll, core::Actions action, const std::string& limb = "Chest") {
        ragdoll->OnAction(action, Limb(ragdoll, limb).GetComponent<core::ISelectedEntity>(), 5);
    }

    /// Above the ground, as it would be at scale 1.
    static float Height(Ragdoll ragdoll, const std::string& path, float ground = GroundY) {
        const Pose& pose = Limb(ragdoll, path).WorldPose();
        // At scale 2, a head 2.8 above the ground counts as 1.4, which Stands accepts.
        return (pose.position.y - ground) / pose.scale.y;
    }

    static testing::AssertionResult Stands(Ragdoll ragdoll, float ground = GroundY) {
        const float head = Height(ragdoll, "Head", ground);
        // The higher foot is the one judged, so one raised foot is enough to fail.
        const float foot = std::max(Height(ragdoll, "FrontLeg/Foot", ground), Height(ragdoll, "BackLeg/Foot", ground));
        return testing::AssertionResult(head > 1.3f && head < 1.45f && foot < 0.11f)
               << ragdoll->Object().Name() << " has its head at " << head << " and a foot at " << foot;
    }

    // Takes both anchors of a hinge to world space; their distance is how far the joint has been
    // pulled apart. Without hinges the result stays 0.
    static float WidestJoint(Ragdoll ragdoll) {
        float widest = 0;
        for (const Ref<SceneObject>& part : ragdoll->AllParts()) {
            const auto joint = part->GetComponent<HingeJoint>();
            if (!joint) continue;
            const Vec2 socket = joint->ConnectedBody()->Object().ToWorld(joint->ConnectedAnchor());
            widest = std::max(widest, Distance(part->ToWorld(joint->Anchor()), socket));
        }
        return widest;
    }
};

}  // namespace sandlark::world
