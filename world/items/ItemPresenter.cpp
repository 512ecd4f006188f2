/*
 * Sets an item up from its bodies, colliders and parts, then passes menu actions on to a handler.
 * The handler works on the item's own toggles, flipper and gravity changer, so these are made
 * before it. After set-up, a change of scale makes the item move back inside the enclosure.
 */
#include "world/items/ItemPresenter.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "world/items/DragItem.h"
#include "world/placement/BlockGrid.h"
#include "world/placement/Enclosure.h"

namespace sandlark::world {

using namespace core;

void ItemPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    FIELDS(_type, _soundType, _allParts, _dragItems, _rigidbodies, _selfColliders);
}

void ItemPresenter::Construct() {
    _parent = this;
    _actionStates = _actionStatesList;
    // The changer takes a copy of the list, so a body added to `_rigidbodies` later is neither
    // frozen nor made weightless with the rest.
    _gravityChanger.emplace(_rigidbodies);
}

void ItemPresenter::Construct(Ref<ISoundMaster> sound, bool isFliped) {
    Construct();
    for (const Ref<Collider>& collider : _selfColliders) collider->SetEnabled(true);

    ConstructKind(sound, isFliped);
    // `ConstructKind` has run by now, so `UseComponent` may return what it made. The subject
    // refers to members of this item, so the handler must not outlive it.
    _actionHandler = MakeActionHandler({_flipper, _actionStatesList, *_gravityChanger, _allParts, UseComponent()});

    for (const Ref<DragItem>& dragItem : _dragItems) dragItem->Construct();
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetKinematic(IsBlock());
    _flipper.Construct(MainBody(), isFliped, [this] { return IsFlipLocked(); });
    if (IsBlock()) {
        Object().SetPosition(PlacingGrid.Snap(Enclosure::NearestInside(Object(), Object().Position())));
    } else {
        Enclosure::MoveInside(Object());
    }
    // Taken after the set-up, so that only a later resize counts as a change.
    _scale = Object().LocalScale();
    _hasConstructed = true;
}

void ItemPresenter::OnLateUpdate() {
    if (!_hasConstructed || std::exchange(_scale, Object().LocalScale()) == _scale) return;
    // Grown against the ground or the ceiling, it would reach into the rock, and its shards would be born there.
    Enclosure::MoveInside(Object());
}

std::unique_ptr<ItemsActionHandler> ItemPresenter::MakeActionHandler(ItemsActionHandler::Subject subject) {
    return std::make_unique<ItemsActionHandler>(subject);
}

void ItemPresenter::Destroy() {
    Entity::Destroy();
    // The qualified name is needed, since the member `Destroy` hides the engine's function.
    sandlark::Destroy(Object());
}

void ItemPresenter::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    if (_actionHandler) _actionHandler->OnAction(action, entity, radius);
}

}  // namespace sandlark::world
