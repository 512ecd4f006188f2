/*
 * Builds a complete character on top of the common ragdoll body: pick-up, player actions, an
 * optional driver and an optional built-in gun. Construct wires them in order of dependency, and
 * afterwards OnAction forwards to the action handler while the destruction system's events steer
 * the driver and the pick-up zone.
 */
#include "world/ragdolls/RagdollPresenter.h"

#include "core/helpers/Trigger.h"
#include "engine/scene/Fields.h"
#include "world/active_ragdoll/RagdollHandler.h"

namespace sandlark::world {

using namespace core;

void RagdollPresenter::Describe(Fields& fields) {
    RagdollBody::Describe(fields);
    FIELDS(_skins, _autoFireWeaponPresenter, _ragdollHandler);
}

void RagdollPresenter::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    // Has to come first: _attackHandler is dereferenced just below and must be filled by then.
    ConstructBody(sound, isFliped, _ragdollHandler);
    // Created before the action handler and the zone callback, since both use it.
    _autoPickUp.emplace(_weaponHandler, _destructionSystem);
    _ragdollActionHandler.emplace(_animator, _actionStatesList, *_attackHandler, _gravityChanger, _activeHandler,
                                  _allParts, *_autoPickUp, _ragdollHandler);
    WatchPickUpZone();
    if (_ragdollHandler) ConstructDriver(isFliped);
    // Last, because taking a gun asks the driver for a pose.
    if (_autoFireWeaponPresenter) {
        _autoFireWeaponPresenter->Construct(sound, isFliped);
        _weaponHandler.SetWeapon(_autoFireWeaponPresenter.Cast<IWeapon>());
    }
    _hasConstructed = true;
}

void RagdollPresenter::Destroy() {
    // It is on no register, and may be in another ragdoll's hands by now.
    if (_autoFireWeaponPresenter) _autoFireWeaponPresenter->Destroy();
    RagdollBody::Destroy();
}

void RagdollPresenter::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    // value() throws std::bad_optional_access if an action arrives before Construct.
    _ragdollActionHandler.value().OnAction(action, entity, radius);
}

void RagdollPresenter::WatchPickUpZone() {
    const auto zone = Object().GetComponentInChildren<Trigger>();
    if (!zone) return Log::Warning("Trigger not found");
    // Hands that can take nothing leave the zone as it was, with no callback and not switched on.
    if (!_weaponHandler.CanTake()) return;
    zone->AddCallback(this, [this](Collider& other) { _autoPickUp->CheckForWeapon(other); });
    // Switched on only now, so that it notices what the ragdoll is put down on.
    zone->Object().SetActive(true);
    _destructionSystem.Died.Add(zone, [zone] { zone->Object().SetActive(false); });
}

void RagdollPresenter::ConstructDriver(bool isFliped) {
    RagdollHandler& driver = *_ragdollHandler;
    driver.Construct();
    if (isFliped) driver.LookLeft();
    // Subscribed after the driver's own Construct, so none of these events can reach it half
    // built.
    _destructionSystem.Hurt.Add(&driver, &RagdollHandler::Flinch);
    _destructionSystem.Died.Add(&driver, &RagdollHandler::Die);
    _destructionSystem.Poisoned.Add(&driver, &RagdollHandler::Faint);
    _destructionSystem.Healed.Add(&driver, &RagdollHandler::ComeRound);
}

}  // namespace sandlark::world
