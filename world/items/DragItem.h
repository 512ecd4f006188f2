#pragma once

#include "core/entities/DragableEntity.h"

namespace sandlark {
class HingeJoint;
}

namespace sandlark::world {

class Hook;
class IRagdoll;
class IRagdollHandle;

/// Something that can be hung on a hook.
class IDragItem {
public:
    virtual ~IDragItem() = default;

    /// Pins it at that point of the world, until the caller gives the hook to `DestroyHook`.
    virtual Ref<Hook> CreateHook(Vec2 position) = 0;
    virtual void DestroyHook(Ref<Hook> hook) = 0;
};

/// The handle by which the player drags an item, and with it a ragdoll that holds the item. A block steps along
/// a grid; anything else hangs on a hook where it was grabbed.
class DragItem final : public core::TriggerDragableEntity, public IDragItem {
public:
    static constexpr float Speed = 50;
    /// A greater pull on the holder's hands drags the holder along.
    static constexpr float MinForceToGrab = 150;

    void Describe(Fields& fields) override;

    using TriggerDragableEntity::Construct;
    void Construct();
    bool IsDrag() const { return _isDrag; }

    void OnDrag(Vec2 newPosition) override;
    void OnDrop() override;
    Ref<Hook> CreateHook(Vec2 position) override;
    void DestroyHook(Ref<Hook> hook) override;

    /// A ragdoll has taken the item by these joints; `ragdoll` is none when it has no driver.
    void OnPickedUp(std::vector<Ref<HingeJoint>> joints, Ref<IRagdoll> ragdoll);
    void OnRelease() { _ragdollHandles.clear(); }

private:
    void OnFixedUpdate() override;
    void OnDisable() override;

    void DragBlock(Vec2 position);
    void DragOnHook(Vec2 position);
    void LetGoOfHook();
    bool IsHeld() const;
    float PullOnHands() const;

    Ref<Hook> _hookTemplate;

    /// The item's own body; the one that is dragged is the hook's.
    Ref<RigidBody> _dragerItemBody2D;
    Ref<Hook> _hookObject;
    std::vector<Ref<HingeJoint>> _joints;
    std::vector<Ref<IRagdollHandle>> _ragdollHandles;
    Vec2 _pointer;
    bool _isDrag = false;
};

}  // namespace sandlark::world
