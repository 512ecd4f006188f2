#include "arcade_modes/flappy/FlappyRagdollPresenter.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"

namespace sandlark::arcade_modes::flappy {

void FlappyRagdollPresenter::Describe(Fields& fields) {
    FIELDS(_ragdollMovement, _allBodies, _allColliders, _ragdollParts, _destructableSystem);
    fields.Add("type", _type);
}

void FlappyRagdollPresenter::Construct(Ref<core::IFlappyInput> input, Ref<ObstacleGenerator> obstacleGenerator,
                                       Action onDie, Action onPointReached, Ref<core::ISoundMaster> soundMaster) {
    _gateLayer = Layers::Index(LayerNameGate);
    _setupOwnColliders.emplace();
    _ragdollMovement.Construct(obstacleGenerator, input, _allBodies, soundMaster);
    _destructableSystem.Construct(&_ragdollMovement, std::move(onDie), std::move(onPointReached), _ragdollParts,
                                  soundMaster);
    for (const Ref<core::CommonRagdollPart>& part : _ragdollParts) part->Construct(&_destructableSystem);
    OnInitialized();
}

void FlappyRagdollPresenter::OnInitialized() {
    _setupOwnColliders->SetIgnoreOwnCollisions(_allColliders, true);
    for (const Ref<Collider>& collider : _allColliders) collider->SetEnabled(true);
}

void FlappyRagdollPresenter::OnCollided(Collider& other) {
    // Switching a trigger off, here or anywhere, also gives exits for all still in it: those score nothing. Nor does
    // a ragdoll that is dead or back at its start.
    if (other.Object().Layer() != _gateLayer || !other.Enabled() || !_ragdollMovement.IsFlying()) return;
    _destructableSystem.OnPointReached();
    other.SetEnabled(false);
}

}  // namespace sandlark::arcade_modes::flappy
