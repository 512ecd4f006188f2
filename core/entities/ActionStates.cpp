/*
 * Changes an entity's toggles, which are told apart by address, not by value.
 */
#include "core/entities/ActionStates.h"

namespace sandlark::core {

void ActionStatesList::ChangeState(const ActionStateData& toggle, bool isEnabled) {
    for (ActionStateData& action : _actions) {
        // A copy of a toggle matches none and changes nothing.
        if (&action == &toggle) action.Current = isEnabled ? ActionState::Enable : ActionState::Disable;
    }
}

void ActionStatesList::Clean() {
    _actions.fill({});
    _radius = MinRadius;
}

}  // namespace sandlark::core
