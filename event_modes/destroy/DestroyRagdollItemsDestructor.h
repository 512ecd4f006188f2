#pragma once

#include "engine/base/Math.h"
#include "engine/physics/PhysicsListener.h"
#include "sandbox_screen/menus/ActionsMenuData.h"

namespace sandlark {
class CircleCollider;
}

namespace sandlark::world {
class IItemsContainer;
}

namespace sandlark::sandbox_screen {
class IItemsMenu;
}

namespace sandlark::event_modes::destroy {

/// The sweep that clears the player's things a while after an enemy was hurt: the menus close, a field grows from
/// the enemy and switches off every sandbox entity that it touches, and then what the player placed is removed.
class DestroyRagdollItemsDestructor final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Construct(const sandbox_screen::ActionsMenuData& actionsMenuData, Ref<sandbox_screen::IItemsMenu> itemsMenu,
                   Ref<world::IItemsContainer> itemsContainer);

    /// Unless a sweep is waiting or running.
    void TryStartDestructionWithDelay();
    /// Stops a sweep for good.
    void Disable();

    /// Whether a sweep is waiting or running.
    bool IsPending() const { return _destructionCoroutine.IsRunning(); }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Destruction();
    void SwitchOff();
    void Grow(float share);

    float _destructionRadius = 50;
    float _delayBeforeDestruction = 2;
    float _destructionTime = 1;
    /// The field's picture, of radius 1 at scale 1.
    Ref<SceneObject> _sprite;

    Ref<CircleCollider> _circleCollider;
    Coroutine _destructionCoroutine;
    Vec2 _maxScale;
    sandbox_screen::ActionsMenuData _actionMenus;
    Ref<sandbox_screen::IItemsMenu> _itemsMenu;
    Ref<world::IItemsContainer> _itemsContainer;
};

}  // namespace sandlark::event_modes::destroy
