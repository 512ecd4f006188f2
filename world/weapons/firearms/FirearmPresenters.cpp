/*
 * Assembles guns from a shooter, an enemy detector, an aimer and a menu handler. A holder's shots
 * come through Shoot, which first turns the gun to the enemy and then fires; a gun on its own is
 * driven by the aimer that its class makes in MakeAimer, on the same shooter. Hand guns switch
 * that aimer off when they are taken, while automatic ones switch it on as soon as they are
 * constructed.
 */
#include "world/weapons/firearms/FirearmPresenters.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "world/items/DragItem.h"
#include "world/weapons/firearms/FireWeaponHandler.h"
#include "world/weapons/firearms/Shooter.h"

namespace sandlark::world {

using namespace core;

void Firearm::Describe(Fields& fields) {
    WeaponPresenter::Describe(fields);
    FIELDS(_shooter, _targetBodyData, _animator, _animatorComponents, _positionHandPoints);
}

void Firearm::ConstructKind(Ref<ISoundMaster> sound, bool isFliped) {
    _attackRadius = Reach;
    InitializeWeapon(std::make_unique<FirearmWeaponFliper>(JointHandPoints(), isFliped));

    // A copy, with the gun's own animator added last; the shooter later calls them in this order.
    std::vector<Ref<IFireArmAnimator>> animators = _animatorComponents;
    animators.push_back(_animator);
    for (const Ref<IFireArmAnimator>& animator : animators) animator->Construct();

    // Each of these three keeps a reference to the one before, so they are made in this order. The
    // drag item goes along because the aimer makes its hook through it, and at(0) throws if the
    // gun has none.
    _enemiesDetector.emplace(_targetBodyData);
    _autoAim = MakeAimer({*_enemiesDetector, *this, *this, _shooter, _dragItems.at(0)});
    _aim.emplace(Object(), *_autoAim);
    _shooter->Construct(MainBody(), Object().Parent(), animators, this, _selfColliders, sound, _soundType);
}

Ref<IActiveHandler> Firearm::UseComponent() const {
    return _shooter;
}

std::unique_ptr<ItemsActionHandler> Firearm::MakeActionHandler(ItemsActionHandler::Subject subject) {
    return std::make_unique<FireWeaponHandler>(*_autoAim, subject);
}

FireWeaponHandler& Firearm::Handler() const {
    // The cast holds because MakeActionHandler is final and makes no other type.
    return static_cast<FireWeaponHandler&>(ActionHandler());
}

void Firearm::Shoot(const EnemyData& target) {
    // The target must have a collider, since the aim reads its position. This call also disables
    // the gun's own aiming, so the two don't turn it against each other.
    _aim->SetTarget(target);
    _shooter->Shoot();
}

void Firearm::StopAttack() {
    _shooter->Stop();
}

void Firearm::OnPickedUp(Ref<IRagdoll> ragdoll) {
    WeaponPresenter::OnPickedUp(ragdoll);
    // Projectiles are launched with this list to pass through, so a shot doesn't hit the hand that
    // holds the gun. OnDeactive empties it again.
    _shooter->Spare(HolderColliders());
}

void Firearm::OnDeactive() {
    WeaponPresenter::OnDeactive();
    _shooter->Stop();
    _shooter->Spare({});
}

void Firearm::OnDestroy() {
    // Disable would not do here: it returns early while the gun is in use, and leaves a permanent
    // hook in place. The aimer is missing if the gun was never constructed.
    if (_autoAim) _autoAim->Unpin();
}

void FireWeaponPresenter::Describe(Fields& fields) {
    Firearm::Describe(fields);
    FIELDS(_collider);
}

std::unique_ptr<Aimer> FireWeaponPresenter::MakeAimer(const Aimer::Gun& gun) {
    return std::make_unique<AutoAim>(gun, Object());
}

void FireWeaponPresenter::OnActive() {
    // Comes before the base call, because the aimer ignores Disable once HasActiveted is true.
    Handler().SetAutoAim(false);
    _collider->SetEnabled(false);
    Firearm::OnActive();
}

void FireWeaponPresenter::FixPosition() {
    Firearm::FixPosition();
    Handler().OnFix();
}

void FireWeaponPresenter::UnfixPosition() {
    Firearm::UnfixPosition();
    Handler().OnUnfix();
}

void AutomaticFirearm::Describe(Fields& fields) {
    Firearm::Describe(fields);
    FIELDS(_turret, _fliper, _minShootAngle, _maxShootAngle, _hasNoGravity, _transformToIgnore);
}

std::unique_ptr<Aimer> AutomaticFirearm::MakeAimer(const Aimer::Gun& gun) {
    // A turning part without this presenter counts as not hanging, and so gets no hook.
    const auto presenter = _turret->GetComponent<AutoFireWeaponPresenter>();
    const bool hangs = presenter && presenter->Type() == ItemsType::HangingTurret;
    return std::make_unique<AutoFire>(
        gun, _turret, AutoFire::Mount{_fliper, _minShootAngle, _maxShootAngle, _transformToIgnore, hangs});
}

void AutomaticFirearm::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    Firearm::Construct(sound, isFliped);
    Handler().SetAutoAim(true);
    if (_hasNoGravity) StartFloating();
}

void AutomaticFirearm::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    if (_hasNoGravity && action == Actions::ChangeGravity) return;
    Firearm::OnAction(action, entity, radius);
    if (_hasNoGravity && action == Actions::Clean) StartFloating();
}

void AutomaticFirearm::StartFloating() {
    // Goes straight to the base class, since this class's own OnAction turns ChangeGravity down
    // for a gun that floats.
    Firearm::OnAction(Actions::ChangeGravity, nullptr, 0);
}

void AutoFireHandWeapon::Describe(Fields& fields) {
    AutomaticFirearm::Describe(fields);
    FIELDS(_needToActivate);
}

void AutoFireHandWeapon::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    AutomaticFirearm::Construct(sound, isFliped);
    // It was never placed as a thing of its own.
    _hasConstructed = false;
}

void AutoFireHandWeapon::RestartAutoAim() {
    // Switched off first, because OnActive may mark the gun as in use, and the aimer would then
    // ignore the call. When _needToActivate is false, the last call starts a fresh search.
    Handler().SetAutoAim(false);
    OnActive();
    Handler().SetAutoAim(true);
}

}  // namespace sandlark::world
