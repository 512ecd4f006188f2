#pragma once

#include <vector>

#include "world/items/MenuActionsHandler.h"

namespace sandlark {
class SceneObject;
}

namespace sandlark::world {

class IActiveHandler;
class IAttackHandler;
class IAutoPickUp;
class IGravityChanger;
class IRagdoll;
class IRagdollAnimator;

/// Carries out the ragdoll menu's actions and keeps its toggles true to them.
class RagdollActionHandler final : public MenuActionsHandler {
public:
    /// `ragdoll` is none without a driver.
    RagdollActionHandler(IRagdollAnimator& animator, core::IActionStates& actionStatesList,
                         IAttackHandler& attackHandler, IGravityChanger& gravityChanger, IActiveHandler& activeHandler,
                         std::vector<Ref<SceneObject>> allParts, IAutoPickUp& autoPickUp, Ref<IRagdoll> ragdoll);

    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;
    /// Ragdolls have no teams: each fights all the others.
    void SetTeam() {}

private:
    using ActionsHandler::Clean;

    void Active() override;
    void Clean(Ref<core::ISelectedEntity> entity) override;
    void Freeze(Ref<core::ISelectedEntity> entity) override;
    void ChangeGravity() override;
    void Flip() override;
    void StopAttack();
    void Walk();
    void Sit();
    void CleanAnimation();
    void ShowAutoPickUp();

    IRagdollAnimator& _animator;
    IAttackHandler& _attackHandler;
    IGravityChanger& _gravityChanger;
    IActiveHandler& _activeHandler;
    std::vector<Ref<SceneObject>> _allParts;
    IAutoPickUp& _autoPickUp;
    Ref<IRagdoll> _ragdoll;
};

}  // namespace sandlark::world
