#pragma once

#include "engine/scene/Routine.h"
#include "world/weapons/combat/EnemiesDetector.h"

namespace sandlark::core {
struct ActionStateData;
}

namespace sandlark::world {

class IDestructionSystem;
class IFliper;
class IRagdoll;
class IRagdollAnimator;
class IWeaponHandler;

class IAttackHandler {
public:
    virtual ~IAttackHandler() = default;

    /// Starts fighting whoever comes into a circle that is `radius` across.
    virtual void Attack(float radius) = 0;
    virtual void ChangeRadius(float radius) = 0;
    virtual void Reset() = 0;
};

/// A ragdoll's auto-attack: finds an enemy, turns to it, walks up to it, and strikes or shoots until it is dead.
class AttackHandler final : public Tracked, public IAttackHandler {
public:
    /// Seconds between searches.
    static constexpr float Delay = 0.3f;

    /// `ragdoll` is none without a driver; such a ragdoll only turns and shoots.
    AttackHandler(Ref<SceneObject> parent, IWeaponHandler& weaponHandler, IRagdollAnimator& animator,
                  IEnemiesDetector& enemiesDetector, IFliper& fliper, ICoroutine& host,
                  IDestructionSystem& destructionSystemSelf, Ref<IRagdoll> ragdoll,
                  const core::ActionStateData& walkState);

    void Attack(float radius) override;
    void ChangeRadius(float radius) override { _radius = radius; }
    void Reset() override;

private:
    Routine Search();
    /// Fights until the enemy is dead, gone or out of reach; in the last case it starts walking.
    Routine Engage();
    void ForgetEnemy();
    void ResumePatrol();
    void FaceEnemy();
    bool HasLivingEnemy() const;
    bool IsEnemyInReach() const;
    float Reach() const;
    void LowerMeleeWeapon();

    Ref<SceneObject> _parent;
    IWeaponHandler& _weaponHandler;
    IRagdollAnimator& _animator;
    IEnemiesDetector& _enemiesDetector;
    IFliper& _fliper;
    ICoroutine& _host;
    IDestructionSystem& _destructionSystemSelf;
    Ref<IRagdoll> _ragdoll;
    const core::ActionStateData& _walkState;

    Coroutine _current;
    EnemyData _enemy;
    float _radius = 0;
};

}  // namespace sandlark::world
