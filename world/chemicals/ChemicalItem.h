#pragma once

#include <optional>

#include "core/sound/SoundType.h"
#include "engine/physics/PhysicsListener.h"
#include "world/items/IActiveHandler.h"
#include "world/weapons/combat/EnemiesDetector.h"

namespace sandlark::core {
class IEntity;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::world {

class IChemicalWeapon;
class IRagdollPart;

/// A syringe's one dose, which goes into the first limb that the needle touches. The Active action sends the
/// syringe, once, to a ragdoll close by.
class ChemicalItem : public Component, public IPhysicsListener, public IActiveHandler {
public:
    /// The width of the circle in which it finds a target.
    static constexpr float AutoAimSize = 2;
    /// Units a second.
    static constexpr float Speed = 2;

    void Describe(Fields& fields) override;
    void Construct(const TargetBodyData& targetBodyData, Ref<RigidBody> rigidbody, Ref<IChemicalWeapon> weapon,
                   Ref<ICoroutine> host, Ref<core::ISoundMaster> sound, core::SoundType soundType);

    void OnActive(std::function<void(bool)> onWeaponed) override;

private:
    /// Seconds for which it stays in the limb that it flew to.
    static constexpr float StickTime = 3;

    virtual void Action(IRagdollPart& ragdoll, Collider& collider) = 0;

    void OnTriggerEnter(Collider& other) override;
    void PassThrough(const core::IEntity& patient);
    Routine Fly(Ref<Collider> target);
    void StepTowards(Vec2 target);

    /// The needle, a trigger; it is off once the dose has been given.
    Ref<Collider> _activeCollider;

    std::optional<EnemiesDetector> _enemiesDetector;
    Ref<RigidBody> _rigidbody;
    Ref<SceneObject> _origParent;
    Ref<IChemicalWeapon> _weapon;
    Ref<ICoroutine> _host;
    Ref<core::ISoundMaster> _sound;
    core::SoundType _soundType = core::SoundType::None;
    /// Whether it has flown.
    bool _hasUsed = false;
};

class HealChemical final : public ChemicalItem {
    void Action(IRagdollPart& ragdoll, Collider& collider) override;
};

/// Makes a ragdoll limp until it is healed.
class DeathChemical final : public ChemicalItem {
    void Action(IRagdollPart& ragdoll, Collider& collider) override;
};

}  // namespace sandlark::world
