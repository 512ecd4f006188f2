#pragma once

#include "world/weapons/WeaponFlipers.h"
#include "world/weapons/WeaponPresenter.h"
#include "world/weapons/firearms/Aiming.h"
#include "world/weapons/firearms/ShotAnimators.h"

namespace sandlark::world {

class FireWeaponHandler;
class Shooter;

/// A gun is never turned round by its holder's hand joints, only their limits are.
using FirearmWeaponFliper = WeaponJointFliper;

/// What hand guns, turrets and built-in guns share: a shooter, its animators, and a way of aiming by itself.
class Firearm : public WeaponPresenter, public IFireWeapon, public core::IItemsRangeAction {
public:
    static constexpr float Reach = 3;

    void Describe(Fields& fields) override;

    const std::vector<Ref<SceneObject>>& PositionHandPoints() const final { return _positionHandPoints; }
    void Shoot(const EnemyData& target) final;
    void StopAttack() final;
    void OnPickedUp(Ref<IRagdoll> ragdoll) final;
    void OnDeactive() final;

protected:
    FireWeaponHandler& Handler() const;

private:
    virtual std::unique_ptr<Aimer> MakeAimer(const Aimer::Gun& gun) = 0;

    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) final;
    Ref<IActiveHandler> UseComponent() const final;
    std::unique_ptr<ItemsActionHandler> MakeActionHandler(ItemsActionHandler::Subject subject) final;
    void OnDestroy() final;

    Ref<Shooter> _shooter;
    TargetBodyData _targetBodyData;
    FireArmAnimator _animator;
    std::vector<Ref<IFireArmAnimator>> _animatorComponents;
    std::vector<Ref<SceneObject>> _positionHandPoints;

    std::optional<EnemiesDetector> _enemiesDetector;
    std::unique_ptr<Aimer> _autoAim;
    std::optional<Aim> _aim;
};

/// A hand gun: the player fires it, lets it aim where it lies, or gives it to a ragdoll.
class FireWeaponPresenter final : public Firearm {
public:
    void Describe(Fields& fields) override;

    void OnActive() override;
    void FixPosition() override;
    void UnfixPosition() override;

private:
    std::unique_ptr<Aimer> MakeAimer(const Aimer::Gun& gun) override;

    /// Off for good once a ragdoll has taken the gun, so it needs another.
    Ref<Collider> _collider;
};

/// A firearm that aims and fires by itself from the moment it is placed.
class AutomaticFirearm : public Firearm {
public:
    AutomaticFirearm() { _canRaise = false; }
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;

private:
    std::unique_ptr<Aimer> MakeAimer(const Aimer::Gun& gun) final;
    void StartFloating();

    /// The part that turns.
    Ref<SceneObject> _turret;
    Ref<AutoFireSpriteFliper> _fliper;
    /// Of the turning part's local rotation, from 0 to 360.
    float _minShootAngle = 0;
    float _maxShootAngle = 360;
    /// It floats, whatever its menu says.
    bool _hasNoGravity = false;
    std::vector<Ref<SceneObject>> _transformToIgnore;
};

/// A turret.
class AutoFireWeaponPresenter final : public AutomaticFirearm {};

/// A gun that is a part of a ragdoll's template.
class AutoFireHandWeapon final : public AutomaticFirearm {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    void OnActive() override { _hasActiveted = _needToActivate; }
    void RestartAutoAim();

private:
    /// Without it the gun goes on fighting by itself in the hand, until its holder first fires it.
    bool _needToActivate = true;
};

}  // namespace sandlark::world
