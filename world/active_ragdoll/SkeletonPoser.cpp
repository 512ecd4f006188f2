#include "world/active_ragdoll/SkeletonPoser.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/HipHandler.h"
#include "world/active_ragdoll/RagdollHandle.h"

namespace sandlark::world {
namespace {

// Heights of the waist above the ground.
constexpr float StandingHeight = 0.66f;
constexpr float CrouchHeight = 0.4f;
constexpr float SeatedHeight = 0.27f;
constexpr float GatherTime = 0.6f;
constexpr float LyingAngle = 50;
constexpr float RiseSpeed = 0.9f;
/// The most that the pelvis dips to let a foot reach the ground.
constexpr float MaxDip = 0.1f;
/// The sole, from the ankle.
constexpr Vec2 Heel{-0.06f, -0.065f};
constexpr Vec2 Toe{0.14f, -0.065f};
constexpr float FootSpeed = 3;
/// The least height of a limb's middle above the ground.
constexpr float Clearance = 0.06f;
/// A blow of this speed, in units a second, bends the trunk by a degree, and the trunk bends between these.
constexpr float FlinchPerSpeed = 7;
constexpr float MinFlinch = 5;
constexpr float MaxFlinch = 16;
/// Degrees a second at which the trunk gives way: a snap would fling the limbs into the blade.
constexpr float FlinchSpeed = 160;
/// The seconds in which a flinch fades to a third.
constexpr float FlinchTime = 0.25f;
/// At rest: how far the pelvis moves as the weight goes from foot to foot, and as the chest fills, and how much lower
/// it stands: enough for the farther foot to keep its place.
constexpr float SwayReach = 0.014f;
constexpr float BreathRise = 0.004f;
constexpr float IdleGive = 0.013f;
/// The farthest that a limb may be from its bone for the ragdoll to count as at rest.
constexpr float MaxStrain = 0.03f;
constexpr float SettleTime = 2;

/// What differs between the near and the far side, so that both can be seen.
struct Side {
    float stance;
    float seatedStance;
    float upperArm;
    float forearm;
};
constexpr Side Sides[] = {{-0.13f, 0.53f, -24, 4}, {0.11f, 0.42f, 27, 48}};

/// From 0 to 1, the same for the same place, so that a crowd of one kind still moves out of step.
float Dice(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

void Approach(float& value, float target, float perSecond) {
    value = MoveTowards(value, target, perSecond * Time::FixedDelta);
}

}  // namespace

void HandPose::Describe(Fields& fields) {
    FIELDS(x, y, angle);
}

void ArmPose::Describe(Fields& fields) {
    FIELDS(right, left, lean);
}

void SkeletonPoser::Describe(Fields& fields) {
    FIELDS(_limbs, _hip, _armPose, _grip);
}

void SkeletonPoser::Construct() {
    if (_limbs.size() != LimbCount) throw OutOfRangeError("limbs");
    for (int limb = Hip; limb < LimbCount; ++limb) {
        _limbs[limb]->Bone().Object().SetParent(Object(), false);
        const auto joint = _limbs[limb]->Object().GetComponent<HingeJoint>();
        if (!joint) continue;
        Bone& bone = _bones[limb];
        while (&_limbs.at(bone.parent)->Body() != joint->ConnectedBody().Get()) ++bone.parent;
        bone.anchor = joint->Anchor();
        bone.socket = joint->ConnectedAnchor();
        const AngleLimits limits = joint->Object().Mirrored() ? joint->Limits().Mirrored() : joint->Limits();
        bone.lowerLimit = limits.lower;
        bone.upperLimit = limits.upper;
    }
    GetUp();

    const Vec2 place = Object().Position();
    uint32_t seed = static_cast<uint32_t>(std::lround(place.x * 997)) * 2654435761u;
    seed ^= static_cast<uint32_t>(std::lround(place.y * 991));
    _idle = {3.4f + 1.2f * Dice(seed), 6.5f + 3.5f * Dice(seed), 2 * Pi * Dice(seed), 2 * Pi * Dice(seed),
             0.8f + 0.4f * Dice(seed)};
}

void SkeletonPoser::Flinch(Vec2 velocity) {
    const float along = Sign(velocity.x) * Object().WorldPose().Handedness();
    _recoil = along * Clamp(velocity.Length() * FlinchPerSpeed, MinFlinch, MaxFlinch);
}

void SkeletonPoser::GetUp() {
    const float facing = Object().WorldPose().Handedness();
    const auto angleOf = [&](int limb) { return _limbs[limb]->Body().Rotation() * facing; };
    _bones[Hip].limpBend = DeltaAngle(0, angleOf(Hip));
    for (int limb = Abdomen; limb < LimbCount; ++limb) {
        Bone& bone = _bones[limb];
        const float middle = (bone.lowerLimit + bone.upperLimit) / 2;
        bone.limpBend = middle + DeltaAngle(middle, angleOf(limb) - angleOf(bone.parent));
    }
    _pelvisHeight = _limbs[Hip]->Body().Position().y;
    _gathered = _walking = _resting = _still = _flinch = _recoil = 0;
    // From its back it first sits up; from its front it comes up on its knees.
    _seated = _bones[Hip].limpBend > LyingAngle;
}

void SkeletonPoser::OnFixedUpdate() {
    if (!_hip->Enabled()) return;
    const float ground = Object().ToLocal(_hip->GroundCenter()).y;
    Approach(_gathered, 1, 1 / GatherTime);
    Approach(_walking, _hip->IsMoving(), 5);
    const float seated = _hip->IsSitting() ? InverseLerp(StandingHeight - 0.1f, SeatedHeight, -ground) : 0;
    if (_gathered > 0.8f) Approach(_seated, seated, 3);
    Approach(_armed, _limbs[RightArm + 2]->IsUsing(), 8);
    Approach(_carrying, std::ranges::any_of(_grip->Children(), &SceneObject::IsActive), 5);
    _recoil *= std::exp(-Time::FixedDelta / FlinchTime);
    Approach(_flinch, _recoil, FlinchSpeed);
    Breathe();

    PlaceFeet(ground);
    const Vec2 pelvis = PlacePelvis(ground);
    PoseTrunk();
    PoseLeg(RightLeg, pelvis, 0);
    PoseLeg(LeftLeg, pelvis, 1);
    PoseArm(RightArm, _armPose->right, 0);
    PoseArm(LeftArm, _armPose->left, 1);
    JoinBones(pelvis);
    MoveBones(ground);
}

void SkeletonPoser::Breathe() {
    // Not while a limb is pulled or pushed from where it ought to be: by the player's finger, say.
    const bool isHeld = std::ranges::any_of(_limbs, [](const Ref<RagdollHandle>& limb) {
        return Distance(limb->Body().Position(), limb->Bone().Position()) > MaxStrain;
    });
    const bool rests = _gathered == 1 && !_hip->IsMoving() && !_hip->IsSitting() && std::abs(_flinch) < 1 && !isHeld;
    // One that has just landed, got up or stopped first stands firm for a while.
    _still = rests ? _still + Time::FixedDelta : 0;
    Approach(_resting, _still > SettleTime ? 1 - _armed : 0, rests ? 0.5f : 3);
    if (_resting == 0) {
        _breath = _sway = 0;
        return;
    }
    _idleTime += Time::FixedDelta;
    _breath = std::sin(2 * Pi * _idleTime / _idle.breathPeriod + _idle.breathPhase) * _idle.depth * _resting;
    _sway = std::sin(2 * Pi * _idleTime / _idle.swayPeriod + _idle.swayPhase) * _resting;
}

void SkeletonPoser::PlaceFeet(float ground) {
    for (const int side : {0, 1}) {
        Vec2 sole{Lerp(Sides[side].stance, Sides[side].seatedStance, _seated), ground};
        if (_hip->IsMoving())
            sole = Object().ToLocal(side == 0 ? _hip->FrontFoot() : _hip->BackFoot()) + Vec2{Heel.x, 0};
        Vec2& ankle = _ankles[side];
        Approach(ankle.x, sole.x, FootSpeed);

        // A walking foot lands on its heel and leaves from its toes.
        const float roll = 15 * InverseLerp(0.08f, 0.24f, ankle.x) - 38 * InverseLerp(-0.14f, -0.36f, ankle.x);
        const float angle = _footAngles[side] = roll * _walking + (side == 0 ? 70 : 30) * _seated * _seated;
        ankle.y = sole.y - std::min(Heel.Rotated(angle).y, Toe.Rotated(angle).y);
    }
}

Vec2 SkeletonPoser::PlacePelvis(float ground) {
    const Bone* leg = &_bones[RightLeg];
    const float length = (leg[0].anchor - leg[1].socket).y + (leg[1].anchor - leg[2].socket).y;
    float highest = 0;
    for (const Vec2 ankle : _ankles) {
        const float rise = std::sqrt(std::max(length * length - ankle.x * ankle.x, 0.f));
        highest = std::min(highest, std::max(ankle.y + rise - leg[0].socket.y, -MaxDip * (1 - _seated)));
    }

    float height = Object().ToLocal({0, _pelvisHeight}).y;
    const bool feetAreReady = _gathered > 0.85f && _seated < 0.3f;
    const float low = ground + (_seated == 1 ? SeatedHeight - 0.07f : CrouchHeight);
    const float wanted = feetAreReady || _hip->IsSitting() ? highest : std::max(height, low);
    height = std::min(highest, height + std::min((wanted - height) * 12, RiseSpeed) * Time::FixedDelta);
    _pelvisHeight = Object().ToWorld({0, height}).y;

    Approach(_crouch, InverseLerp(StandingHeight - 0.04f, CrouchHeight, height - ground) * (1 - _seated), 6);
    // At rest the knees are soft, so that the legs still reach the ground as the pelvis shifts and rises; a flinch
    // gives at the knees too.
    const float give = IdleGive * _resting + 0.03f * std::abs(_flinch) / MaxFlinch;
    return {-0.08f * _crouch + SwayReach * _sway, height + BreathRise * _breath - give};
}

void SkeletonPoser::PoseTrunk() {
    const float lean = 42 * _crouch + 5 * _walking + _armPose->lean * _armed + _flinch;
    // The hips follow the weight to the foot that bears it; the chest fills and leans back a little with each breath.
    _bones[Hip].angle = -0.6f * lean + 12 * _seated + 3 * _sway;
    _bones[Abdomen].angle = -0.8f * lean + 4 * _seated + 1.5f * _sway + 1.2f * _breath;
    _bones[Chest].angle = -lean - 3 * _seated - 1.5f * _sway + 2.2f * _breath;
    // The head lags behind a flinch, and keeps level as the weight shifts.
    _bones[Head].angle = -0.45f * lean + 0.5f * _flinch - 2.5f * _sway + 1.2f * _breath;
}

void SkeletonPoser::PoseLeg(int leg, Vec2 pelvis, int side) {
    Reach(leg, _ankles[side] - pelvis - _bones[leg].socket.Rotated(_bones[Hip].angle), -1);
    _bones[leg + 2].angle = _footAngles[side];
}

void SkeletonPoser::PoseArm(int arm, const HandPose& pose, int side) {
    // A free arm swings against the leg of its own side, and reaches forward for balance in a crouch.
    const float swing = -105 * (_ankles[side].x - Heel.x);
    float upperArm = Lerp(Sides[side].upperArm, swing, _walking) + 30 * _crouch + 3.5f * _breath;
    float forearm = Lerp(Sides[side].forearm, 1.2f * swing + 25, _walking) + 45 * _crouch + 25 * _seated;
    // One that carries a weapon is bent, so that the weapon points forward and up.
    const float carrying = arm == RightArm ? _carrying : 0;
    const float sway = 0.2f * swing * _walking;
    const float hand = Lerp(forearm, 40 + sway, carrying);
    upperArm = Lerp(upperArm, sway - 4, carrying);
    forearm = Lerp(forearm, 68 + sway, carrying);

    Bone* bones = &_bones[arm];
    Reach(arm, Vec2{pose.x, pose.y} + bones[2].anchor.Rotated(pose.angle), 1);
    bones[0].angle = Lerp(upperArm, bones[0].angle, _armed);
    bones[1].angle = Lerp(forearm, bones[1].angle, _armed);
    bones[2].angle = Lerp(hand, pose.angle, _armed);
}

void SkeletonPoser::Reach(int chain, Vec2 reach, float bend) {
    Bone* bones = &_bones[chain];
    const float upper = (bones[0].anchor - bones[1].socket).y;
    const float lower = (bones[1].anchor - bones[2].socket).y;
    const float span = Clamp(reach.Length(), std::abs(upper - lower) + 0.01f, upper + lower);
    const auto cornerAt = [span](float near, float far) {
        return Degrees(std::acos(Clamp((near * near + span * span - far * far) / (2 * near * span), -1, 1)));
    };
    // Bones hang straight down at 0, and are raised forwards as far as 270.
    const float direction = WrapAngle(reach.Angle() + 180) - 90;
    bones[0].angle = direction - bend * cornerAt(upper, lower);
    bones[1].angle = direction + bend * cornerAt(lower, upper);
}

void SkeletonPoser::JoinBones(Vec2 pelvis) {
    const float share = Smooth(_gathered);
    std::array<float, LimbCount> wanted;
    for (int limb = Hip; limb < LimbCount; ++limb) wanted[limb] = _bones[limb].angle;

    _bones[Hip].position = pelvis;
    _bones[Hip].angle = Lerp(_bones[Hip].limpBend, wanted[Hip], share);
    for (int limb = Abdomen; limb < LimbCount; ++limb) {
        Bone& bone = _bones[limb];
        const Bone& parent = _bones[bone.parent];
        const float bend = Clamp(wanted[limb] - wanted[bone.parent], bone.lowerLimit, bone.upperLimit);
        bone.angle = parent.angle + Lerp(bone.limpBend, bend, share);
        bone.position = parent.position + bone.socket.Rotated(parent.angle) - bone.anchor.Rotated(bone.angle);
    }
}

void SkeletonPoser::MoveBones(float ground) {
    // While the limbs are being gathered, whichever is lowest bears the body.
    float lift = 0;
    if (_gathered < 1) {
        for (const Bone& bone : _bones) {
            const float lowest = bone.position.y - std::abs(bone.anchor.Rotated(bone.angle).y);
            lift = std::max(lift, ground + Clearance - lowest);
        }
    }
    for (int limb = Hip; limb < LimbCount; ++limb) {
        RagdollHandle& handle = *_limbs[limb];
        SceneObject& bone = handle.Bone().Object();
        bone.SetLocalPosition(_bones[limb].position + Vec2{0, lift});
        bone.SetLocalRotation(_bones[limb].angle);
        // A free hand keeps its wrist straight, or what it holds would drag on the ground.
        if (!handle.IsUsing()) handle.Body().MoveRotation(bone.Rotation());
    }
}

}  // namespace sandlark::world
