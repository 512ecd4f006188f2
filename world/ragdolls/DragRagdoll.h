#pragma once

#include "core/entities/DragableEntity.h"

namespace sandlark {
class Joint;
}

namespace sandlark::world {

class RagdollHandle;

class IDragPart {
public:
    virtual ~IDragPart() = default;

    virtual void OnNearPartDraged() = 0;
};

/// A limb that the player can select, freeze, pin and drag the whole ragdoll by.
class DragRagdoll final : public core::TriggerDragableEntity, public IDragPart {
public:
    using TriggerDragableEntity::Construct;

    void Describe(Fields& fields) override;
    void Construct(Ref<core::IEntity> parent, std::vector<Ref<RigidBody>> allBodies, Color selectColor);

    void DragStarted() override;
    void OnDrag(Vec2 newPosition) override;
    void OnDrop() override;
    void OnSelected() override;
    void OnReseted() override;
    /// Makes it and its neighbours lighter.
    void OnNearPartDraged() override;

private:
    /// How far a limb can be pulled before the ragdoll loses its footing.
    static constexpr float GrabDistance = 0.25f;
    /// A pinned limb that is strained this hard for this long makes the ragdoll go limp.
    static constexpr float MaxStrain = 160;
    static constexpr float MaxStrainTime = 0.5f;

    void OnFixedUpdate() override;
    void CheckStrain();

    Ref<Joint> _selfJoint;
    Ref<DragRagdoll> _parentPart;
    std::vector<Ref<DragRagdoll>> _childPart;
    /// None without a driver.
    Ref<RagdollHandle> _handle;

    std::vector<Ref<RigidBody>> _allBodies;
    /// The skin's own tint: far limbs are darker.
    Color _tint;
    float _elapsedTime = 0;
};

}  // namespace sandlark::world
