#include "arcade_modes/flappy/FlappyDestructableSystem.h"

#include "arcade_modes/flappy/RagdollMovement.h"
#include "core/sound/ISoundMaster.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "world/damage/SpriteDamage.h"

namespace sandlark::arcade_modes::flappy {

void FlappyDestructableSystem::Describe(Fields& fields) {
    FIELDS(_powerDamagePipe, _powerDamageGroung, _mainJoint, _pointerExplosion, _transform);
}

void FlappyDestructableSystem::Construct(Ref<RagdollMovement> ragdollMovement, Action onDie, Action onPointReached,
                                         std::span<const Ref<core::CommonRagdollPart>> ragdollParts,
                                         Ref<core::ISoundMaster> soundMaster) {
    _groundLayer = Layers::Index(LayerNameGround);
    _ragdollMovement = Require(ragdollMovement, "ragdollMovement");
    Dead.Clear();
    PointReached.Clear();
    Dead.Add(this, Require(std::move(onDie), "onDie"));
    PointReached.Add(this, Require(std::move(onPointReached), "onPointReached"));
    _ragdollParts.assign(ragdollParts.begin(), ragdollParts.end());
    _soundMaster = Require(soundMaster, "soundMaster");
    _startPosition = _transform->Position();
    _startRotation = _transform->Rotation();
}

void FlappyDestructableSystem::OnCollided(const Collision& collision) {
    const bool ground = collision.otherCollider && collision.otherCollider->Object().Layer() == _groundLayer;
    CreateDamageItem(collision.point, ground ? _powerDamageGroung : _powerDamagePipe);
}

void FlappyDestructableSystem::CreateDamageItem(Vec2 position, float power) {
    TryDie();
    _soundMaster->Play(core::SoundType::Hit);
    Instantiate(_pointerExplosion, position)->SetSize({power, power});
}

void FlappyDestructableSystem::TryDie() {
    if (_touchCounts-- != 1) return;
    Dead.Raise();
    _ragdollMovement->OnFinished(false);
    _mainJoint->SetEnabled(false);
}

void FlappyDestructableSystem::ContinueGame() {
    _ragdollMovement->ReturnStartingPosition();
    _transform->SetPosition(_startPosition);
    _transform->SetRotation(_startRotation);
    _touchCounts = DefaultCount;
    for (const Ref<core::CommonRagdollPart>& part : _ragdollParts) {
        part->Rebuild();
        part->ResetPosition();
    }
    // Last: a joint takes its rest pose from where its bodies are when it is enabled again.
    _mainJoint->SetEnabled(true);
}

void FlappyDestructableSystem::OnPointReached() {
    PointReached.Raise();
}

}  // namespace sandlark::arcade_modes::flappy
