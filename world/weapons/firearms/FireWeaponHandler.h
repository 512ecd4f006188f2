#pragma once

#include "world/items/ItemsActionHandler.h"

namespace sandlark::world {

class IAutoAim;

/// Carries out the actions of a firearm's menu: an item's, and aiming by itself.
class FireWeaponHandler final : public ItemsActionHandler {
public:
    FireWeaponHandler(IAutoAim& autoAim, Subject subject) : ItemsActionHandler(subject), _autoAim(autoAim) {}

    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;
    /// Sets both the aiming and its toggle.
    void SetAutoAim(bool isOn);
    /// These tell the holder that a joining tool has taken hold of the gun, or let go of it.
    void OnFix();
    void OnUnfix();

private:
    using ItemsActionHandler::Clean;
    void Clean() override;

    IAutoAim& _autoAim;
};

}  // namespace sandlark::world
