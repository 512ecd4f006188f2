/*
 * Sends each shared menu action to its own method. An action it does not know is dropped silently,
 * so a derived `OnAction` must catch its own before passing the rest on.
 */
#include "world/items/MenuActionsHandler.h"

#include "core/entities/Entity.h"

namespace sandlark::world {

using namespace core;

void MenuActionsHandler::OnAction(Actions action, Ref<ISelectedEntity> entity, float /*radius*/) {
    switch (action) {
        case Actions::Active:
            return Active();
        case Actions::Freeze:
            return Freeze(entity);
        case Actions::ChangeGravity:
            return ChangeGravity();
        case Actions::CameraFollow:
            return CameraFollow(entity);
        case Actions::Flip:
            return Flip();
        case Actions::Resize:
            return Resize();
        default:
            return;
    }
}

bool MenuActionsHandler::Toggle(const ActionStateData& toggle) {
    _states.ChangeState(toggle, !toggle.IsEnabled());
    // Read again through the reference, to give the state after the change.
    return toggle.IsEnabled();
}

void MenuActionsHandler::CameraFollow(Ref<ISelectedEntity> entity) {
    // Set, not inverted: an entity turns following on, and none turns it off.
    _states.ChangeState(_states.CameraFollow(), static_cast<bool>(entity));
}

}  // namespace sandlark::world
