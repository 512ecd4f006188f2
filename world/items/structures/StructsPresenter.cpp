/*
 * Passes a structure's impacts and blasts on to its base class or its destruction system. The
 * destruction system also keeps the broken state, which shuts out further actions.
 */
#include "world/items/structures/StructsPresenter.h"

#include "engine/scene/Fields.h"

namespace sandlark::world {

using namespace core;

void StructsPresenter::Describe(Fields& fields) {
    ItemPresenter::Describe(fields);
    FIELDS(_destructionItemSystem);
}

void StructsPresenter::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    ItemPresenter::Construct(sound, isFliped);
    _destructionItemSystem.Construct(sound, _soundType);
}

void StructsPresenter::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    if (!CheckBroken()) ItemPresenter::OnAction(action, entity, radius);
}

// The force counts only if UseComponent() returns false; the broken state is not checked here.
void StructsPresenter::TakeDamage(float blastForce) {
    // A blast sets an explosive off instead.
    if (!UseComponent()) _destructionItemSystem.OnBlast(blastForce);
}

}  // namespace sandlark::world
