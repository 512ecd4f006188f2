#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark::world {

class HipHandler;
class RagdollHandle;

/// Where a hand is held, as seen facing right at scale 1.
struct HandPose {
    void Describe(Fields& fields);

    /// The middle of the hand, from the shoulder.
    float x = 0;
    float y = 0;
    /// Of what it holds: 0 points ahead, 90 up.
    float angle = 0;
};

/// What the arm clips animate. It counts only while the hands are in use.
class ArmPose final : public Component {
public:
    void Describe(Fields& fields) override;

    HandPose right;
    HandPose left;
    /// Degrees that the chest leans forward.
    float lean = 0;
};

/// Lays the skeleton's bones out between its hip, its feet and the arm pose, so that every limb is asked for a pose
/// that its joints allow. It works in the hip's own space: facing right, at scale 1.
class SkeletonPoser final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Moves the bones from their limbs to the skeleton, and takes the joints' measures.
    void Construct();

    /// Starts from how the limbs lie now: gathers them into a crouch, and then rises.
    void GetUp();
    /// Recoils from a blow: the trunk gives way along the velocity of what struck it, and straightens again.
    void Flinch(Vec2 velocity);

private:
    /// An arm or a leg is three limbs, from the trunk outwards.
    enum Limb { Hip, Abdomen, Chest, Head, RightArm, LeftArm = 7, RightLeg = 10, LeftLeg = 13, LimbCount = 16 };

    struct Bone {
        int parent = Hip;
        /// Its joint, on itself and on its parent.
        Vec2 anchor;
        Vec2 socket;
        float lowerLimit = 0;
        float upperLimit = 0;
        /// Against its parent, when the getting up began.
        float limpBend = 0;
        Vec2 position;
        float angle = 0;
    };

    /// How a ragdoll that stands at rest breathes and shifts its weight: each at its own pace, in its own phase.
    struct Idle {
        float breathPeriod = 4;
        float swayPeriod = 8;
        float breathPhase = 0;
        float swayPhase = 0;
        float depth = 1;
    };

    void OnFixedUpdate() override;
    void Breathe();
    void PlaceFeet(float ground);
    Vec2 PlacePelvis(float ground);
    void PoseTrunk();
    void PoseLeg(int leg, Vec2 pelvis, int side);
    void PoseArm(int arm, const HandPose& pose, int side);
    /// Turns the first two bones of an arm or leg so that they span `reach`; `bend` is the way the middle joint goes.
    void Reach(int chain, Vec2 reach, float bend);
    void JoinBones(Vec2 pelvis);
    void MoveBones(float ground);

    std::vector<Ref<RagdollHandle>> _limbs;
    Ref<HipHandler> _hip;
    Ref<ArmPose> _armPose;
    /// The parent of what the right hand holds.
    Ref<SceneObject> _grip;

    std::array<Bone, LimbCount> _bones;
    /// Right, then left.
    std::array<Vec2, 2> _ankles;
    std::array<float, 2> _footAngles{};
    /// In the world, so that it does not jump with the ground.
    float _pelvisHeight = 0;
    /// These run from 0 to 1.
    float _gathered = 0;
    float _crouch = 0;
    float _walking = 0;
    float _seated = 0;
    float _armed = 0;
    float _carrying = 0;
    /// How much it is at rest, from 0 to 1, and for how many seconds it has been.
    float _resting = 0;
    float _still = 0;
    /// Degrees that the trunk gives way forward, and backward when negative, and how far it is going.
    float _flinch = 0;
    float _recoil = 0;

    Idle _idle;
    float _idleTime = 0;
    /// This step's breath and shift of weight, each from -1 to 1.
    float _breath = 0;
    float _sway = 0;
};

}  // namespace sandlark::world
