#pragma once

#include "world/items/ItemPresenter.h"

namespace sandlark::world {

/// What an interactable item switches on and off.
class InteractableObject : public Component {
public:
    virtual void Construct(Ref<core::ISoundMaster> sound) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// An item that the Active action switches on and off, or sets off just once.
class InteractableItemPresenter final : public ItemPresenter, public core::IItemsAction {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;
    bool HasUse() const override { return true; }

private:
    bool _oneActivation = false;
    Ref<InteractableObject> _interactableObject;

    bool _isActive = false;
    int _activationsCount = 0;
};

}  // namespace sandlark::world
