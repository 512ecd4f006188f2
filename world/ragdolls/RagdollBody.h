#pragma once

#include "core/entities/ActionStates.h"
#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "core/helpers/SetupOwnCollidersIgnor.h"
#include "world/ragdolls/Balancer.h"
#include "world/ragdolls/DestructionSystem.h"
#include "world/ragdolls/Face.h"
#include "world/ragdolls/GravityChanger.h"
#include "world/ragdolls/JointsFliper.h"
#include "world/ragdolls/RagdollAnimator.h"
#include "world/weapons/combat/ActiveHandler.h"
#include "world/weapons/combat/AttackHandler.h"

namespace sandlark::world {

class DragRagdoll;

/// What every sandbox ragdoll is made of: limbs that balance, turn, bleed and hold a weapon.
class RagdollBody : public core::Entity, public core::IItemType<core::RagdollType> {
public:
    void Describe(Fields& fields) override;

    core::RagdollType Type() const override { return _type; }
    const DestructionSystem& Destruction() const { return _destructionSystem; }
    const IWeaponHandler& Hands() const { return _weaponHandler; }

    /// Does not raise `Destroyed`.
    void Destroy() override;

protected:
    /// Wires the parts and lets physics have the limbs. `driver` may be none.
    void ConstructBody(Ref<core::ISoundMaster> sound, bool isFliped, Ref<IRagdoll> driver);

    BalancerRoot _balancerRoot;
    DestructionSystem _destructionSystem;
    RagdollAnimator _animator;
    GravityChanger _gravityChanger;
    ActiveHandler _activeHandler;
    WeaponHandler _weaponHandler;

    core::ActionStatesList _actionStatesList;
    std::optional<AttackHandler> _attackHandler;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    core::RagdollType _type = core::RagdollType::Default;
    Color _selectColor;
    JointsFliper _jointsFliper;
    Face _face;
    /// An `IAnimationData`; a driven ragdoll needs none.
    Ref<Component> _animationComponemt;
    TargetBodyData _targetBodyData;
    std::vector<Ref<DragRagdoll>> _dragRagdoll;
    std::vector<Ref<BoxCollider>> _selfColliders;

    Balancer _balancer;
    core::SetupOwnCollidersIgnor _ownCollidersIgnor;
    std::optional<EnemiesDetector> _enemiesDetector;
    bool _balances = false;
    Vec2 _limbScale{1, 1};
};

/// A ragdoll with no actions, driver or pick-up zone.
class ToiletRagdollPresenter final : public RagdollBody {
public:
    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
};

}  // namespace sandlark::world
