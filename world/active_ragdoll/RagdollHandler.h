#pragma once

#include <optional>

#include "world/active_ragdoll/HandAnimation.h"
#include "world/active_ragdoll/LayerHandler.h"
#include "world/active_ragdoll/RagdollHandle.h"

namespace sandlark::world {

class HingeHandler;
class HipHandler;
class SkeletonPoser;

namespace NewRagdoll {
class RagdollPart;
}

/// Drives a ragdoll: while it stands, its limbs follow a skeleton; otherwise they are left to physics.
class RagdollHandler final : public Component, public IRagdoll {
public:
    void Describe(Fields& fields) override;
    void Construct();
    /// For a rig that is being put together: takes every handle below it, in place of those that its data lists.
    void Test();

    bool IsLookingRight() const override { return _isLookingRight; }
    bool IsFalling() const override { return _isFalling; }
    bool IsGrabed() const override { return _isGrabed; }
    bool IsDead() const override { return _isDead; }
    bool IsStanding() const override { return _isStanding; }
    bool IsWalking() const override { return _isWalking; }

    Ref<IRagdollHandle> GetRagdollHandle(RagdollPartType type) const override { return HandleOf(type); }
    Coroutine PlayAttackAnimation(core::ItemsType weaponType, int variant) override;
    void Fixate() override {}
    void UnFixate() override {}
    void CleanAnimation() override;
    void UseHands() override { SetHandsEnabled(true); }
    void FreeHands() override { SetHandsEnabled(false); }
    void Sit() override;
    void StandUp() override;
    void Walk() override;
    void Stop() override;
    void OnFreeze() override;
    void OnUnFreeze() override;
    void OnGrab() override;
    void OnRelease() override;
    void Fall() override;
    void LookLeft() override { Look(false); }
    void LookRight() override { Look(true); }
    void Die() override;
    void DisableAllHandles() override;
    void EnableAllHandles() override;

    /// A standing ragdoll that is hit gives way to the blow: it is shoved along and recoils from it.
    void Flinch(Vec2 velocity);
    /// It stays limp until it comes round.
    void Faint();
    void ComeRound();
    void SetPartEnabled(RagdollPartType type, bool isEnabled);
    void SetRagdollNoCollision() { _layerHandler.SetNoCollision(); }
    void SetRagdollCollision() { _layerHandler.SetCollision(); }

private:
    /// It gets up when its hip has stayed near the ground, and moved less than this a frame, for that long.
    static constexpr float RestDistance = 0.2f;
    static constexpr float RestTime = 1;
    static constexpr float RecoveryTime = 0.5f;
    static constexpr float HandTime = 0.1f;

    void OnDestroy() override;
    Ref<RagdollHandle> HandleOf(RagdollPartType type) const;
    void SetHandsEnabled(bool enabled);
    void Look(bool right);
    void StartWaitingForBodyToStop();
    Routine WaitForBodyToStop();

    Weight _weight;
    std::vector<Ref<RagdollHandle>> _handles;
    Ref<HipHandler> _activeRagdollParent;
    Ref<SkeletonPoser> _poser;
    Ref<Animator> _animator;

    std::vector<Ref<HingeHandler>> _hingHandlers;
    std::vector<Ref<NewRagdoll::RagdollPart>> _ragdollParts;
    LayerHandler _layerHandler;
    std::optional<HandAnimation> _handAnimation;
    Coroutine _restWait;
    bool _handsEnabled = false;
    bool _hasFainted = false;
    bool _isLookingRight = true;
    bool _isFalling = false;
    bool _isGrabed = false;
    bool _isDead = false;
    bool _isStanding = false;
    bool _isWalking = false;
};

}  // namespace sandlark::world
