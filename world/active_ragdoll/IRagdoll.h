#pragma once

#include "core/entities/ContentTypes.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class RigidBody;
class SceneObject;
}  // namespace sandlark

namespace sandlark::world {

/// What a limb's handle stands for. The right side is the one nearer the viewer.
NAMED_ENUM(RagdollPartType, RightHand, LeftHand, Hip, Chest, Head, RighFoot, LeftFoot);

/// The pull of a driven ragdoll's skeleton on one limb, as seen by whatever drags that limb or what it holds.
class IRagdollHandle {
public:
    virtual ~IRagdollHandle() = default;

    virtual SceneObject& Transform() const = 0;
    virtual bool IsRagdollGrabed() const = 0;

    /// The pull grows to its full strength within `time` seconds.
    virtual void Enable(float time) = 0;
    /// The pull ends at once, whatever the time.
    virtual void Disable(float disablingTime) = 0;
    /// `Enable`, unless it is a hand that is not in use.
    virtual void ReleaseHandle(float releasingTime) = 0;
    /// Grabs the ragdoll unless it stands.
    virtual void StartGrab() = 0;
    virtual void GrabRagdoll() = 0;
    virtual void ReleaseRagdoll() = 0;
};

/// The driver that makes a ragdoll stand, walk, sit, swing and get up. Ragdolls that only balance have none.
class IRagdoll {
public:
    virtual ~IRagdoll() = default;

    virtual bool IsLookingRight() const = 0;
    virtual bool IsFalling() const = 0;
    virtual bool IsGrabed() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsStanding() const = 0;
    virtual bool IsWalking() const = 0;

    /// The first of that type, or none.
    virtual Ref<IRagdollHandle> GetRagdollHandle(RagdollPartType type) const = 0;
    /// Plays the arm pose of the weapon's family. The routine ends with the clip; it is empty without that variant.
    virtual Coroutine PlayAttackAnimation(core::ItemsType weaponType, int variant) = 0;
    virtual void Fixate() = 0;
    virtual void UnFixate() = 0;
    /// Ends the arm pose and frees the hands.
    virtual void CleanAnimation() = 0;
    virtual void UseHands() = 0;
    virtual void FreeHands() = 0;
    virtual void Sit() = 0;
    virtual void StandUp() = 0;
    virtual void Walk() = 0;
    virtual void Stop() = 0;
    virtual void OnFreeze() = 0;
    virtual void OnUnFreeze() = 0;
    /// It goes limp until it has been released and has come to rest.
    virtual void OnGrab() = 0;
    virtual void OnRelease() = 0;
    /// It goes limp until it has come to rest.
    virtual void Fall() = 0;
    virtual void LookLeft() = 0;
    virtual void LookRight() = 0;
    virtual void Die() = 0;
    virtual void DisableAllHandles() = 0;
    /// Gets up.
    virtual void EnableAllHandles() = 0;
};

/// A driven ragdoll on its feet holds its limbs in place, whatever pushes them; a blow to one of its moving limbs
/// lets it go limp first, so that it is thrown as a ragdoll that only balances would be.
void KnockOffItsFeet(const RigidBody& limb);

}  // namespace sandlark::world
