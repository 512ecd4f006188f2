/*
 * Pick-up splits two ways: an outfit goes to the wearer above it in the scene and its object is
 * switched off, while anything else joins the ragdoll and turns its collider into a trigger.
 * Deactivation undoes the held state. Destruction takes a worn outfit off first.
 */
#include "world/weapons/melee/SteelWeaponPresenter.h"

#include <algorithm>

#include "core/entities/Shmot.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "world/items/DragItem.h"
#include "world/items/IActiveHandler.h"
#include "world/weapons/WeaponFlipers.h"

namespace sandlark::world {

using namespace core;

void SteelWeapon::Describe(Fields& fields) {
    WeaponPresenter::Describe(fields);
    FIELDS(_isShmot, _polygonCollider2D, _useComponent);
}

void SteelWeapon::ConstructKind(Ref<ISoundMaster>, bool isFliped) {
    InitializeWeapon(std::make_unique<MeleeWeaponFliper>(isFliped, JointHandPoints(), Flipper()));
}

void SteelWeapon::Destroy() {
    // The flag is set before any teardown, so a repeated or nested call returns here.
    if (std::exchange(_isDestroyed, true)) return;
    // Taking back an outfit that is worn takes it off.
    if (_wearer) _wearer->TakeOff(*Object().GetComponent<Shmot>());
    WeaponPresenter::Destroy();
    Object().SetActive(false);
}

void SteelWeapon::OnPickedUp(Ref<IRagdoll> ragdoll) {
    // An outfit skips the base pick-up, so it never counts as equipped.
    if (_isShmot) return PutOn();
    WeaponPresenter::OnPickedUp(ragdoll);
    if (const auto holder = Object().GetComponentInParent<IWielder>()) _ragdollHandles = holder->Skins();
    SetEquipped(true);
}

void SteelWeapon::OnDeactive() {
    WeaponPresenter::OnDeactive();
    _ragdollHandles.clear();
    SetEquipped(false);
}

bool SteelWeapon::CheckEqup() const {
    return _dragItems.at(0)->IsDrag();
}

// With no skins recorded the count is 0, so every collider passes.
bool SteelWeapon::CheckPart(const Collider& collider) const {
    return std::ranges::count(_ragdollHandles, Ref<SceneObject>(collider.Object())) == 0;
}

void SteelWeapon::PutOn() {
    _wearer = Object().GetComponentInParent<IWearer>();
    if (_wearer) _wearer->PutOn(Object().GetComponent<Shmot>());
    Object().SetActive(false);
}

void SteelWeapon::SetEquipped(bool isEqup) {
    _isEqup = isEqup;
    // Without a collider only the flag changes.
    if (_polygonCollider2D) _polygonCollider2D->SetTrigger(isEqup);
}

void SteelWeaponPresenter1::ConstructKind(Ref<ISoundMaster> sound, bool isFliped) {
    SteelWeapon::ConstructKind(sound, isFliped);
    _isSpawn = true;
}

}  // namespace sandlark::world
