#pragma once

#include "core/entities/ActionStates.h"
#include "core/entities/Actions.h"

namespace sandlark::world {

/// Routes the actions that the menus of items and ragdolls share, and carries out those that are only a toggle.
class MenuActionsHandler : public core::ActionsHandler {
public:
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;

protected:
    explicit MenuActionsHandler(core::IActionStates& states) : _states(states) {}

    /// Inverts one of `_states`, and gives whether it is now on.
    bool Toggle(const core::ActionStateData& toggle);

    core::IActionStates& _states;

private:
    void CameraFollow(Ref<core::ISelectedEntity> entity) final;
    void Resize() final { Toggle(_states.Resize()); }
};

}  // namespace sandlark::world
