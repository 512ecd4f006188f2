/*
 * Runs a timed sweep as a coroutine: a delay, then a trigger circle and its picture that grow
 * together, then the removal of the placed items. The coroutine's handle doubles as the guard
 * against a second sweep, so Destruction clears it when it ends. Entities are switched off as the
 * circle reaches them, through OnTriggerEnter.
 */
#include "event_modes/destroy/DestroyRagdollItemsDestructor.h"

#include "core/entities/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "event_modes/destroy/DestroyRagdollEnemy.h"
#include "sandbox_screen/menus/ItemsMenu.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::event_modes::destroy {

void DestroyRagdollItemsDestructor::Describe(Fields& fields) {
    FIELDS(_destructionRadius, _delayBeforeDestruction, _destructionTime, _sprite);
}

void DestroyRagdollItemsDestructor::Construct(const sandbox_screen::ActionsMenuData& actionsMenuData,
                                              Ref<sandbox_screen::IItemsMenu> itemsMenu,
                                              Ref<world::IItemsContainer> itemsContainer) {
    _circleCollider = Object().GetComponent<CircleCollider>();
    _circleCollider->SetTrigger(true);
    // Needs the collider that was fetched just above.
    SwitchOff();
    _maxScale = {_destructionRadius, _destructionRadius};
    _actionMenus = actionsMenuData;
    _itemsMenu = Require(itemsMenu, "itemsMenu");
    _itemsContainer = Require(itemsContainer, "itemsContainer");
}

void DestroyRagdollItemsDestructor::TryStartDestructionWithDelay() {
    if (!_destructionCoroutine) _destructionCoroutine = StartCoroutine(Destruction());
}

void DestroyRagdollItemsDestructor::Disable() {
    _destructionCoroutine.Stop();
    SwitchOff();
}

Routine DestroyRagdollItemsDestructor::Destruction() {
    co_await Seconds(_delayBeforeDestruction);
    _actionMenus.Close();
    _itemsMenu->OpenLastMenu();
    _circleCollider->SetEnabled(true);
    // With a radius of 50 and a time of 1, the field reaches 25 after half a second. Time is added
    // before growing, so the last pass has the full radius, and the wait after it keeps that size
    // for a frame before the field is switched off.
    for (float time = 0; time <= _destructionTime;) {
        time += Time::Delta();
        Grow(Clamp(time / _destructionTime, 0, 1));
        co_await NextFrame();
    }
    SwitchOff();
    _destructionCoroutine = {};
    _itemsContainer->RemoveAll();
}

void DestroyRagdollItemsDestructor::OnTriggerEnter(Collider& other) {
    const Ref<core::Entity> entity = other.Object().GetComponent<core::Entity>();
    if (!entity || entity->Object().GetComponent<IndestructibleEntity>()) return;
    // A ragdoll goes whole, not limb by limb.
    const Ref<core::Entity> whole = entity->Parent().As<core::Entity>();
    (whole && !whole->Object().GetComponent<IndestructibleEntity>() ? whole : entity)->Object().SetActive(false);
}

void DestroyRagdollItemsDestructor::SwitchOff() {
    _circleCollider->SetEnabled(false);
    Grow(0);
}

void DestroyRagdollItemsDestructor::Grow(float share) {
    _circleCollider->SetRadius(share * _destructionRadius);
    // The picture has radius 1 at scale 1, so scaling it by the radius keeps it the size of the
    // collider.
    _sprite->SetLocalScale(_maxScale * share);
}

}  // namespace sandlark::event_modes::destroy
