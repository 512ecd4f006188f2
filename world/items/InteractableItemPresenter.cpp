/*
 * Flips a switchable object between on and off each time the Active action arrives, and leaves the
 * other actions to the base item.
 */
#include "world/items/InteractableItemPresenter.h"

#include "engine/scene/Fields.h"

namespace sandlark::world {

using namespace core;

void InteractableItemPresenter::Describe(Fields& fields) {
    ItemPresenter::Describe(fields);
    FIELDS(_oneActivation, _interactableObject);
}

void InteractableItemPresenter::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    ItemPresenter::Construct(sound, isFliped);
    _interactableObject->Construct(sound);
}

void InteractableItemPresenter::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    if (action != Actions::Active) return ItemPresenter::OnAction(action, entity, radius);
    // The count rises only on switching on, so with `_oneActivation` the second press ends here
    // and the object stays on.
    if (_oneActivation && _activationsCount > 0) return;
    _isActive = !_isActive;
    if (!_isActive) return _interactableObject->Deactivate();
    _interactableObject->Activate();
    ++_activationsCount;
}

}  // namespace sandlark::world
