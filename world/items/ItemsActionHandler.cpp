/*
 * Carries out the menu actions of one item by driving its flipper, gravity changer, toggles and
 * use component. Clean, Walk and Rotate are settled here, and the rest go to the base, which calls
 * back into the overrides below. `_frozenEntity` pairs each freeze with its thaw.
 */
#include "world/items/ItemsActionHandler.h"

#include "core/entities/Entity.h"
#include "engine/scene/SceneObject.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/items/IActiveHandler.h"
#include "world/items/IFliper.h"
#include "world/items/ItemsGravityChanger.h"

namespace sandlark::world {

using namespace core;

void ItemsActionHandler::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    switch (action) {
        case Actions::Clean:
            return Clean();
        // The walk button of the ragdolls' menu tells an item that walks by itself to start or stop.
        case Actions::Walk:
        case Actions::Rotate:
            return entity->Walk();
        default:
            return MenuActionsHandler::OnAction(action, entity, radius);
    }
}

void ItemsActionHandler::Active() {
    if (_subject.activeHandler) _subject.activeHandler->OnActive(nullptr);
}

void ItemsActionHandler::Clean() {
    _subject.gravityChanger.EnableGravity();
    Unfreeze();
    _states.Clean();
    for (const Ref<SceneObject>& part : _subject.allParts) part->SetLocalScale({1, 1});
}

void ItemsActionHandler::Freeze(Ref<ISelectedEntity> entity) {
    Log::Info(entity->Transform().Name());
    // The second press turns the toggle off and thaws.
    if (!Toggle(_states.Freeze())) return Unfreeze();
    _subject.gravityChanger.OnFreezed();
    entity->OnFreezed();
    if (_ragdoll) _ragdoll->OnFreeze();
    _frozenEntity = entity;
}

void ItemsActionHandler::Unfreeze() {
    _subject.gravityChanger.OnUnFreezed();
    // Clean also comes here for an item that is not frozen; then neither an entity nor a ragdoll
    // is told.
    if (!_frozenEntity) return;
    // The field is emptied before the entity hears of it, so a call that leads back here stops at
    // the check above.
    std::exchange(_frozenEntity, nullptr)->OnUnFreezed();
    if (_ragdoll) _ragdoll->OnUnFreeze();
}

void ItemsActionHandler::ChangeGravity() {
    // The toggle stands for weightlessness: on means no gravity.
    if (Toggle(_states.ChangeGravity())) {
        _subject.gravityChanger.DisableGravity();
    } else {
        _subject.gravityChanger.EnableGravity();
    }
}

void ItemsActionHandler::Flip() {
    _subject.fliper.Flip(!_subject.fliper.IsFliped());
}

}  // namespace sandlark::world
