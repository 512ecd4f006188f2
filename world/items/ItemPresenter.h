#pragma once

#include <memory>
#include <optional>

#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "core/sound/SoundType.h"
#include "engine/base/Math.h"
#include "world/items/ItemFlipper.h"
#include "world/items/ItemsActionHandler.h"
#include "world/items/ItemsGravityChanger.h"

namespace sandlark {
class Collider;
}

namespace sandlark::world {

class DragItem;

/// The base of everything in the sandbox but ragdolls and joining tools. A kind adds the interface of its action
/// menu, such as `IItemsAction`, and overrides the steps in which it differs.
class ItemPresenter : public core::Entity,
                      public virtual core::IItemType<core::ItemsType>,
                      public virtual core::IAction {
public:
    void Describe(Fields& fields) override;

    core::ItemsType Type() const override { return _type; }
    Ref<RigidBody> MainBody() const { return _rigidbodies.at(0); }

    /// Switches the colliders on, makes the toggles, runs `ConstructKind`, makes the action handler, readies the drag
    /// handles, sets the bodies free and flips the item.
    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    /// Raises `Destroyed` and removes its object.
    void Destroy() override;
    /// Ignored until it is constructed.
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;

    /// Whether activating it does anything.
    virtual bool HasUse() const { return static_cast<bool>(UseComponent()); }

protected:
    /// Sets up what the kind has of its own.
    virtual void ConstructKind(Ref<core::ISoundMaster> /*sound*/, bool /*isFliped*/) {}
    /// What the Active action runs, or none.
    virtual Ref<IActiveHandler> UseComponent() const { return {}; }
    virtual std::unique_ptr<ItemsActionHandler> MakeActionHandler(ItemsActionHandler::Subject subject);
    /// Whether it refuses to be flipped just now, as a blade in a ragdoll's hand does.
    virtual bool IsFlipLocked() const { return false; }

    ItemFlipper& Flipper() { return _flipper; }
    /// There once it is constructed.
    ItemsActionHandler& ActionHandler() const { return *_actionHandler; }

    /// The first is its main drag handle.
    std::vector<Ref<DragItem>> _dragItems;
    /// The first is its main body.
    std::vector<Ref<RigidBody>> _rigidbodies;
    /// Off in the template, so that it touches nothing while it is being placed.
    std::vector<Ref<Collider>> _selfColliders;
    /// What it plays when it is used, hit or blown up.
    core::SoundType _soundType = core::SoundType::None;

private:
    /// What every kind needs before its own set-up.
    void Construct();
    /// Resizing scales it about its middle, even while the game is paused.
    void OnLateUpdate() override;

    core::ItemsType _type = core::ItemsType::Default;
    core::ActionStatesList _actionStatesList;
    ItemFlipper _flipper;
    std::optional<ItemsGravityChanger> _gravityChanger;
    std::unique_ptr<ItemsActionHandler> _actionHandler;
    Vec2 _scale;
};

}  // namespace sandlark::world
