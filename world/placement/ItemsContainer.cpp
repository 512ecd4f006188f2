/*
 * Keeps placed entities in the order of their placing and destroys those it removes. Entities can
 * also vanish without its knowledge, so Entities drops the dead ones before the list is counted or
 * its last entry is taken.
 */
#include "world/placement/ItemsContainer.h"

#include <algorithm>

#include "core/entities/Actions.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

using namespace core;

void ItemsContainer::Describe(Fields& fields) {
    FIELDS(_availableCount, _container);
}

const std::vector<Ref<IEntity>>& ItemsContainer::Entities() const {
    std::erase_if(_entitiesAll, [](const Ref<IEntity>& entity) { return !entity || entity->Transform().IsDoomed(); });
    return _entitiesAll;
}

void ItemsContainer::Add(Ref<IEntity> entity) {
    entity->Transform().SetParent(_container);
    _entitiesAll.push_back(entity);
}

bool ItemsContainer::CanAdd() const {
    const auto isRagdoll = [](const Ref<IEntity>& entity) { return static_cast<bool>(entity.As<IRagdollAction>()); };
    // With a limit of 3, two ragdolls leave room and three do not; other entities do not count.
    return std::ranges::count_if(Entities(), isRagdoll) < _availableCount;
}

void ItemsContainer::RemoveAll() {
    // The register is emptied first, so a RemoveTarget called during the destruction does nothing.
    for (const Ref<IEntity>& entity : std::exchange(_entitiesAll, {})) {
        if (entity) entity->Destroy();
    }
}

void ItemsContainer::RemoveLast() {
    if (!Entities().empty()) RemoveTarget(_entitiesAll.back());
}

void ItemsContainer::RemoveTarget(Ref<IEntity> entity) {
    if (_entitiesAll.empty() || !entity) return;
    // The parameter is a copy, so it outlives the erased element that RemoveLast passes.
    std::erase(_entitiesAll, entity);
    entity->Destroy();
}

void ItemsContainer::RemoveUnConstructed() {
    // A copy, because RemoveTarget erases from the list that Entities returns.
    const std::vector<Ref<IEntity>> entities = Entities();
    for (const Ref<IEntity>& entity : entities) {
        if (!entity->HasConstructed()) RemoveTarget(entity);
    }
}

}  // namespace sandlark::world
