#pragma once

#include <span>
#include <vector>

#include "core/entities/CommonRagdollPart.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Joint;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class DestructionPrefab;
}

namespace sandlark::arcade_modes::flappy {

class RagdollMovement;

/// What the continue asks of a dead ragdoll.
class IFlappyDestructableSystem {
public:
    virtual ~IFlappyDestructableSystem() = default;

    /// Puts it back at its start, whole and waiting for a tap, with all its contacts to spend.
    virtual void ContinueGame() = 0;
};

/// Counts the contacts of the ragdoll's limbs: each leaves a wound, and the fifth of a life kills it and lets its main
/// joint go.
class FlappyDestructableSystem final : public Tracked, public IFlappyDestructableSystem, public core::IDestructable {
public:
    static constexpr const char* LayerNameGround = "Ground";
    /// The contacts that a ragdoll survives in a life.
    static constexpr int DefaultCount = 5;

    void Describe(Fields& fields);

    /// The handlers become the events' only ones.
    void Construct(Ref<RagdollMovement> ragdollMovement, Action onDie, Action onPointReached,
                   std::span<const Ref<core::CommonRagdollPart>> ragdollParts, Ref<core::ISoundMaster> soundMaster);

    void OnCollided(const Collision& collision) override;
    /// A wound at the point, `power` times the decal's size.
    void CreateDamageItem(Vec2 position, float power);
    void TryDie();
    void ContinueGame() override;
    void OnPointReached();

    int TouchCounts() const { return _touchCounts; }

    Event<> Dead;
    Event<> PointReached;

private:
    float _powerDamagePipe = 1;
    float _powerDamageGroung = 1;
    Ref<Joint> _mainJoint;
    Ref<world::DestructionPrefab> _pointerExplosion;
    /// The ragdoll's root.
    Ref<SceneObject> _transform;

    Ref<RagdollMovement> _ragdollMovement;
    std::vector<Ref<core::CommonRagdollPart>> _ragdollParts;
    Ref<core::ISoundMaster> _soundMaster;
    int _groundLayer = 0;
    Vec2 _startPosition;
    float _startRotation = 0;
    int _touchCounts = DefaultCount;
};

}  // namespace sandlark::arcade_modes::flappy
