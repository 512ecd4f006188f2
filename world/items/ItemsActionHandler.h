#pragma once

#include <vector>

#include "world/items/MenuActionsHandler.h"

namespace sandlark {
class SceneObject;
}

namespace sandlark::world {

class IActiveHandler;
class IFliper;
class IItemsGravityChanger;
class IRagdoll;

/// Carries out the actions of an item's menu. A kind with further actions derives from it.
class ItemsActionHandler : public Tracked, public MenuActionsHandler {
public:
    /// What the actions act on.
    struct Subject {
        IFliper& fliper;
        core::IActionStates& actionStates;
        IItemsGravityChanger& gravityChanger;
        const std::vector<Ref<SceneObject>>& allParts;
        /// May be none.
        Ref<IActiveHandler> activeHandler;
    };

    explicit ItemsActionHandler(Subject subject) : MenuActionsHandler(subject.actionStates), _subject(subject) {}

    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;
    /// The ragdoll that holds the item freezes and thaws with it.
    void OnPickedUp(Ref<IRagdoll> ragdoll) { _ragdoll = ragdoll; }
    void OnDrop() { _ragdoll = nullptr; }

protected:
    using ActionsHandler::Clean;

    void Active() override;
    void Clean() override;
    void Freeze(Ref<core::ISelectedEntity> entity) override;
    void ChangeGravity() override;
    void Flip() override;

    /// The ragdoll that holds the item, or none.
    Ref<IRagdoll> Holder() const { return _ragdoll; }

private:
    void Unfreeze();

    Subject _subject;
    Ref<IRagdoll> _ragdoll;
    Ref<core::ISelectedEntity> _frozenEntity;
};

}  // namespace sandlark::world
