/*
 * Tracks the pickup a character touches and moves it into a weapon, hat or jacket slot, showing
 * the matching model on the body. Trigger events set the current pickup; a player then takes it by
 * key or command through Equp, while a non-player character goes straight on to EqupNps. Both end
 * in Wear, and in ArmWith for weapons, which selects the gun that Shot and StopShot drive. Pickups
 * can vanish from the world while worn, so the methods that read or change the slots call
 * ForgetLost first.
 */
#include "arcade_modes/pixel_action/CharacterEquper.h"

#include "arcade_modes/pixel_action/WeaponCheker.h"
#include "arcade_modes/pixel_action/WeaponShotGun.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "core/entities/Entity.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/items/DragItem.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

/// The gear lying free in the world that the collider belongs to: not worn, and not still being placed or dragged.
Ref<WeaponCheker> PickupOf(const Collider& other) {
    // Looks up through the parents, since the touched collider may sit on a child of the pickup.
    const Ref<WeaponCheker> pickup = other.Object().GetComponentInParent<WeaponCheker>();
    if (!pickup || pickup->IsEqup()) return {};
    const Ref<core::Entity> item = pickup->Object().GetComponent<core::Entity>();
    if (item && !item->HasConstructed()) return {};
    const Ref<world::DragItem> handle = pickup->Object().GetComponent<world::DragItem>();
    return handle && handle->IsDrag() ? Ref<WeaponCheker>() : pickup;
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void CharacterEquper::Describe(Fields& fields) {
    FIELDS(_isNotJacket, _characterController, _weapons, _hats, _jacket1, _jacket2, _icon, _images, _iconTake,
           _iconDrop, _button, _weaponPoint, _hatPoint, _jacketPoint, _isNPS);
    COMMAND(Equp);
    COMMAND(Drop);
}

void CharacterEquper::OnFixedUpdate() {
    ForgetLost();
    if (_isNPS) return;
    // Taking goes before dropping: with a hat on and a pickup in reach the take button shows. With
    // nothing worn it shows too, so the drop button appears only when there is something to drop.
    const bool showTake = _isTake || !CheckDrop();
    Show(_iconTake, showTake);
    Show(_iconDrop, !showTake);
    // Kept for OnUpdate, so that the E key does what the visible button offers.
    _isPkEqup = showTake;
}

void CharacterEquper::OnUpdate() {
    if (_isNPS || !Input::KeyDown("E")) return;
    if (_isTake && _isPkEqup) return Equp();
    // Nothing is in reach and nothing is worn, so the key has no work.
    if (!_isTake && _isPkEqup) return;
    Drop();
}

void CharacterEquper::OnTriggerEnter(Collider& other) {
    if (_isNPS) TakeNps(other);
}

void CharacterEquper::OnTriggerStay(Collider& other) {
    // Gear that was placed on a fighter, or that it stood on while it was being dragged, counts once it lies free.
    if (_isNPS) return TakeNps(other);
    const Ref<WeaponCheker> pickup = PickupOf(other);
    if (!pickup) return;
    // With several pickups in reach, the one reported last is the one that Equp takes.
    _currentWeaponCheker = pickup;
    OnTakeActivate();
    _isTake = true;
}

void CharacterEquper::TakeNps(Collider& other) {
    const Ref<WeaponCheker> pickup = PickupOf(other);
    if (!pickup) return;
    _currentWeaponCheker = pickup;
    _isTake = true;
    EqupNps();
}

void CharacterEquper::OnTriggerExit(Collider& other) {
    // Does not go through PickupOf, because gear that was put on or dragged since it was touched
    // must still end the offer. If another free pickup is still in reach, its next OnTriggerStay
    // brings the offer back.
    if (!other.Object().GetComponentInParent<WeaponCheker>()) return;
    if (!_isNPS) OnTakeDiactivate();
    _isTake = false;
}

void CharacterEquper::Equp() {
    ForgetLost();
    if (!_currentWeaponCheker || _currentWeaponCheker->IsEqup()) return;
    WeaponCheker& pickup = *_currentWeaponCheker;
    switch (pickup.Index()) {
        case WeaponCheker::Jacket:
            // Leaves before any model or slot has changed, so the pickup stays in the world.
            if (_isNotJacket) return;
            ShowOnly(_jacket1, pickup.Id());
            ShowOnly(_jacket2, pickup.Id());
            // The old piece is released before Wear overwrites the slot; afterwards nothing here
            // would still refer to it.
            TakeOff(_equpJacket);
            return Wear(_equpJacket, pickup, _jacketPoint);
        case WeaponCheker::Hat:
            ShowOnly(_hats, pickup.Id());
            TakeOff(_equpHat);
            return Wear(_equpHat, pickup, _hatPoint);
        case WeaponCheker::Weapon:
            ShowOnly(_weapons, pickup.Id());
            // Must come before ArmWith replaces _currentShotGun, or the old gun would get no stop
            // call.
            StopShot();
            TakeOff(_equpWeapon);
            Wear(_equpWeapon, pickup, _weaponPoint);
            return ArmWith(pickup);
        default:
            return;
    }
}

void CharacterEquper::EqupNps() {
    ForgetLost();
    // StopEqup clears _isLive at death, which keeps a dead character from picking its dropped gear
    // up again.
    if (!_isLive || !_currentWeaponCheker || _currentWeaponCheker->IsEqup()) return;
    WeaponCheker& pickup = *_currentWeaponCheker;
    // Only switches a model on: the slot is known to be empty here, so there is no old model to
    // hide. An id outside the list shows nothing, but the pickup is still worn.
    const auto show = [&](const std::vector<Ref<SceneObject>>& models) {
        if (pickup.Id() >= 0 && pickup.Id() < std::ssize(models) && models[pickup.Id()]) {
            models[pickup.Id()]->SetActive(true);
        }
    };
    switch (pickup.Index()) {
        case WeaponCheker::Jacket:
            if (_equpJacket || _isNotJacket) return;
            show(_jacket1);
            show(_jacket2);
            return Wear(_equpJacket, pickup, _jacketPoint);
        case WeaponCheker::Hat:
            if (_equpHat) return;
            show(_hats);
            return Wear(_equpHat, pickup, _hatPoint);
        case WeaponCheker::Weapon:
            if (_equpWeapon) return;
            show(_weapons);
            Wear(_equpWeapon, pickup, _weaponPoint);
            // Only this path sets the melee range; a character armed through Equp keeps the
            // default of 0.6.
            _currentMeleRange = pickup.Dist();
            return ArmWith(pickup);
        default:
            return;
    }
}

void CharacterEquper::Drop() {
    ForgetLost();
    // One call empties one slot, so undressing fully takes up to three calls, as in AllDisable.
    if (_equpWeapon) {
        // A gun must not go on firing once it is out of the hand.
        StopShot();
        // No index equals -1, so this hides every model in the list.
        ShowOnly(_weapons, -1);
        TakeOff(_equpWeapon);
        _currentShotGun = nullptr;
        _isWeaponGun = false;
    } else if (_equpHat) {
        ShowOnly(_hats, -1);
        TakeOff(_equpHat);
    } else if (_equpJacket) {
        ShowOnly(_jacket1, -1);
        ShowOnly(_jacket2, -1);
        TakeOff(_equpJacket);
    }
}

void CharacterEquper::AllDisable() {
    for (int slot = 0; slot < 3; ++slot) Drop();
}

bool CharacterEquper::CheckDrop() {
    ForgetLost();
    return _equpWeapon || _equpHat || _equpJacket;
}

void CharacterEquper::Shot() {
    if (_currentShotGun) _currentShotGun->Shot();
}

void CharacterEquper::StopShot() {
    if (_currentShotGun) _currentShotGun->StopShot();
}

void CharacterEquper::OnTakeActivate() {
    if (_button) _button->SetInteractable(true);
    ChangedAlfa(_icon, 1);
    for (const Ref<Image>& image : _images) ChangedAlfa(image, 0.8f);
}

void CharacterEquper::OnTakeDiactivate() {
    if (_button) _button->SetInteractable(false);
    ChangedAlfa(_icon, 0.4f);
    for (const Ref<Image>& image : _images) ChangedAlfa(image, 0.4f);
}

void CharacterEquper::ChangedAlfa(Ref<Image> image, float alfa) {
    if (image) image->SetTint(image->Tint().WithAlpha(alfa));
}

void CharacterEquper::ForgetLost() {
    // A slot that still names a pickup which was cleared away, worn model and all, is emptied as a drop would.
    const auto lost = [](const Ref<WeaponCheker>& slot) { return slot.IsDead(); };
    if (lost(_equpWeapon)) {
        if (_currentShotGun) _currentShotGun->StopShot();
        ShowOnly(_weapons, -1);
        _equpWeapon = nullptr;
        _currentShotGun = nullptr;
        _isWeaponGun = false;
    }
    if (lost(_equpHat)) {
        ShowOnly(_hats, -1);
        _equpHat = nullptr;
    }
    if (lost(_equpJacket)) {
        ShowOnly(_jacket1, -1);
        ShowOnly(_jacket2, -1);
        _equpJacket = nullptr;
    }
}

void CharacterEquper::Wear(Ref<WeaponCheker>& slot, WeaponCheker& pickup, Ref<SceneObject> point) {
    // Marks the pickup as worn, which makes PickupOf pass over it from now on, for other
    // characters too.
    pickup.ChangedEqup(true);
    slot = &pickup;
    if (point) pickup.AddParent(*point);
}

void CharacterEquper::TakeOff(Ref<WeaponCheker>& slot) {
    // Leaves the body's models alone; the callers hide or swap them with ShowOnly.
    if (slot) slot->ChangedEqup(false);
    slot = nullptr;
}

void CharacterEquper::ArmWith(WeaponCheker& weapon) {
    _isWeaponGun = weapon.IsGun();
    if (!_isWeaponGun) {
        _currentShotGun = nullptr;
        // A melee weapon has no gun object to fire, so it hands its attack action to the
        // controller instead.
        if (_characterController) _characterController->ChangedAttackAction(weapon.ActionAttack());
        return;
    }
    const int id = weapon.Id();
    // The gun that fires belongs to the character's own model, not to the pickup. With an id
    // outside the list it stays null, and Shot does nothing.
    _currentShotGun =
        id >= 0 && id < std::ssize(_weapons) && _weapons[id] ? _weapons[id]->GetComponent<WeaponShotGun>() : nullptr;
}

void CharacterEquper::ShowOnly(const std::vector<Ref<SceneObject>>& models, int id) {
    for (int index = 0; index < std::ssize(models); ++index) {
        if (models[index]) models[index]->SetActive(index == id);
    }
}

}  // namespace sandlark::arcade_modes::pixel_action
