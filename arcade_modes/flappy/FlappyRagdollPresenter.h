#pragma once

#include <optional>

#include "arcade_modes/flappy/FlappyDestructableSystem.h"
#include "arcade_modes/flappy/RagdollMovement.h"
#include "core/entities/ContentTypes.h"
#include "core/helpers/SetupOwnCollidersIgnor.h"

namespace sandlark::core {
class IFlappyInput;
}

namespace sandlark::arcade_modes::flappy {

/// The ragdoll of the run, on its main body: it hands the taps and the contacts on and scores each gate that the main
/// body leaves.
class FlappyRagdollPresenter final : public Component,
                                     public IPhysicsListener,
                                     public core::IItemType<core::RagdollType> {
public:
    static constexpr const char* LayerNameGate = "Gate";

    void Describe(Fields& fields) override;

    core::RagdollType Type() const override { return _type; }
    Ref<IFlappyDestructableSystem> DestructableSystem() { return &_destructableSystem; }

    void Construct(Ref<core::IFlappyInput> input, Ref<ObstacleGenerator> obstacleGenerator, Action onDie,
                   Action onPointReached, Ref<core::ISoundMaster> soundMaster);
    /// Keeps the ragdoll's own colliders apart and switches them on.
    void OnInitialized();
    /// A trigger that the main body has left.
    void OnCollided(Collider& other);

private:
    void OnTriggerExit(Collider& other) override { OnCollided(other); }
    void OnDestroy() override { _ragdollMovement.Dispose(); }

    RagdollMovement _ragdollMovement;
    std::vector<Ref<RigidBody>> _allBodies;
    std::vector<Ref<Collider>> _allColliders;
    std::vector<Ref<core::CommonRagdollPart>> _ragdollParts;
    FlappyDestructableSystem _destructableSystem;
    core::RagdollType _type = core::RagdollType::Default;

    std::optional<core::SetupOwnCollidersIgnor> _setupOwnColliders;
    int _gateLayer = 0;
};

}  // namespace sandlark::arcade_modes::flappy
