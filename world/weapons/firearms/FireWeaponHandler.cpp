/*
 * Adds a firearm's own actions to those of an item. Auto-aim flips whatever its toggle now shows,
 * rotation is swallowed, and other actions go to the base class.
 */
#include "world/weapons/firearms/FireWeaponHandler.h"

#include "world/active_ragdoll/IRagdoll.h"
#include "world/weapons/firearms/Aiming.h"

namespace sandlark::world {

using namespace core;

void FireWeaponHandler::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    switch (action) {
        case Actions::AutoAim:
            return SetAutoAim(!_states.AutoAim().IsEnabled());
        case Actions::Rotate:
            return;
        default:
            return ItemsActionHandler::OnAction(action, entity, radius);
    }
}

void FireWeaponHandler::SetAutoAim(bool isOn) {
    // The aimer ignores this while the gun is in use, so callers switch it before activating the
    // gun.
    isOn ? _autoAim.Enable() : _autoAim.Disable();
    _states.ChangeState(_states.AutoAim(), isOn);
}

void FireWeaponHandler::OnFix() {
    // A gun that nobody holds has no one to tell.
    if (Holder()) Holder()->Fixate();
}

void FireWeaponHandler::OnUnfix() {
    if (Holder()) Holder()->UnFixate();
}

void FireWeaponHandler::Clean() {
    ItemsActionHandler::Clean();
    _autoAim.Disable();
}

}  // namespace sandlark::world
