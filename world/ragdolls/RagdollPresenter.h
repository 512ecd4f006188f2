#pragma once

#include "world/ragdolls/AutoPickUp.h"
#include "world/ragdolls/RagdollActionHandler.h"
#include "world/ragdolls/RagdollBody.h"
#include "world/weapons/IWeapon.h"

namespace sandlark::world {

class RagdollHandler;

/// A character of the sandbox. It is an inert picture until it is constructed.
class RagdollPresenter final : public RagdollBody, public core::IRagdollAction, public IWielder {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    void Destroy() override;
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;

    const std::vector<Ref<SceneObject>>& Skins() const override { return _skins; }

private:
    void WatchPickUpZone();
    void ConstructDriver(bool isFliped);

    std::vector<Ref<SceneObject>> _skins;
    /// A built-in gun, or none. It must be an `IWeapon`.
    Ref<core::Entity> _autoFireWeaponPresenter;
    /// The driver; without one the ragdoll balances.
    Ref<RagdollHandler> _ragdollHandler;

    std::optional<AutoPickUp> _autoPickUp;
    std::optional<RagdollActionHandler> _ragdollActionHandler;
};

}  // namespace sandlark::world
