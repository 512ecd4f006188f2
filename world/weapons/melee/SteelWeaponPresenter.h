#pragma once

#include "world/weapons/WeaponPresenter.h"

namespace sandlark {
class PolygonCollider;
}

namespace sandlark::world {

/// A melee weapon, a saw or an outfit. Its two kinds below differ in the action menu that serves them.
class SteelWeapon : public WeaponPresenter, public ISteelWeapon {
public:
    void Describe(Fields& fields) override;

    /// Whether a ragdoll holds it.
    bool IsEqup() const { return _isEqup; }
    /// Whether it is an outfit.
    bool IsShmot() const { return _isShmot; }
    /// Whether the collider is none of the holder's skin.
    bool CheckPart(const Collider& collider) const;

    void Destroy() override;
    /// An outfit is put on, and is gone from the world.
    void OnPickedUp(Ref<IRagdoll> ragdoll) override;
    void OnDeactive() override;
    bool CheckEqup() const override;

protected:
    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) override;

private:
    Ref<IActiveHandler> UseComponent() const override { return _useComponent; }
    bool IsFlipLocked() const override { return HasActiveted(); }

    void PutOn();
    void SetEquipped(bool isEqup);

    bool _isShmot = false;
    /// The blade, which cuts as a trigger while it is held; none for what stays solid.
    Ref<PolygonCollider> _polygonCollider2D;
    Ref<IActiveHandler> _useComponent;

    /// The holder's skin.
    std::vector<Ref<SceneObject>> _ragdollHandles;
    bool _isEqup = false;
    bool _isDestroyed = false;
    /// Who wears it, once it is worn.
    Ref<IWearer> _wearer;
};

class SteelWeaponPresenter final : public SteelWeapon, public core::IItemsAction {};

/// Has the ragdolls' menu, and counts as one of them.
class SteelWeaponPresenter1 final : public SteelWeapon, public core::IRagdollAction {
    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) override;
};

}  // namespace sandlark::world
