#pragma once

#include <vector>

#include "arcade_modes/pixel_action/kit/PixelKeyboardInput.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class Image;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class PixelCharacterController;
class WeaponCheker;
class WeaponShotGun;

/// A pixel character's gear: one weapon, one hat and one jacket at most, each a pickup from the world that it shows
/// as its own model while it carries the pickup along. The player takes and drops with the E key or the take and drop
/// buttons; a non-player character takes whatever it touches into an empty slot.
class CharacterEquper final : public Component, public IPhysicsListener, public IPixelWeaponUser {
public:
    void Describe(Fields& fields) override;

    void Equp();
    void EqupNps();
    /// Takes off the weapon, else the hat, else the jacket.
    void Drop();
    void AllDisable();
    /// Whether anything is worn.
    bool CheckDrop();
    void Shot() override;
    void StopShot() override;
    /// It takes nothing any more.
    void StopEqup() { _isLive = false; }
    void OnTakeActivate();
    void OnTakeDiactivate();
    static void ChangedAlfa(Ref<Image> image, float alfa);

    bool IsWeaponGun() const override { return _isWeaponGun; }
    float CurrentMeleRange() const { return _currentMeleRange; }
    bool IsLive() const { return _isLive; }
    Ref<WeaponCheker> Weapon() const { return _equpWeapon; }
    Ref<WeaponCheker> Hat() const { return _equpHat; }
    Ref<WeaponCheker> Jacket() const { return _equpJacket; }
    Ref<WeaponShotGun> CurrentShotGun() const { return _currentShotGun; }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void TakeNps(Collider& other);

    /// A slot whose pickup was removed from the world counts as empty.
    void ForgetLost();
    void Wear(Ref<WeaponCheker>& slot, WeaponCheker& pickup, Ref<SceneObject> point);
    void TakeOff(Ref<WeaponCheker>& slot);
    void ArmWith(WeaponCheker& weapon);
    static void ShowOnly(const std::vector<Ref<SceneObject>>& models, int id);

    bool _isNotJacket = false;
    Ref<PixelCharacterController> _characterController;
    std::vector<Ref<SceneObject>> _weapons;
    std::vector<Ref<SceneObject>> _hats;
    std::vector<Ref<SceneObject>> _jacket1;
    std::vector<Ref<SceneObject>> _jacket2;
    Ref<Image> _icon;
    std::vector<Ref<Image>> _images;
    Ref<Button> _iconTake;
    Ref<Button> _iconDrop;
    Ref<Button> _button;
    Ref<SceneObject> _weaponPoint;
    Ref<SceneObject> _hatPoint;
    Ref<SceneObject> _jacketPoint;
    bool _isNPS = false;

    Ref<WeaponCheker> _currentWeaponCheker;
    Ref<WeaponCheker> _equpWeapon;
    Ref<WeaponCheker> _equpHat;
    Ref<WeaponCheker> _equpJacket;
    bool _isTake = false;
    bool _isWeaponGun = false;
    Ref<WeaponShotGun> _currentShotGun;
    bool _isPkEqup = true;
    float _currentMeleRange = 0.6f;
    bool _isLive = true;
};

}  // namespace sandlark::arcade_modes::pixel_action
