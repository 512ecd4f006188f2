/*
 * Links the limbs of one ragdoll to a single fail condition. The observer gives each part a
 * callback and freezes its body, and a later call sets the bodies moving. Whatever reaches a part
 * calls `Collide` on it; the part passes the record on while it is attached and marked as a
 * target, and the observer then completes the fail condition and shakes all the parts loose.
 * `Construct` comes before the other steps, since it fetches the bodies and stores the callback.
 */
#include "event_modes/rescue/RescueRagdoll.h"

#include <algorithm>

#include "core/entities/Entity.h"
#include "core/sound/ISoundMaster.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::rescue {

void RescueRagdollPart::Describe(Fields& fields) {
    fields.Add("IsCollisionTarget", _isCollisionTarget);
}

void RescueRagdollPart::Construct(std::function<void(const Collision&)> onCollidedCallback) {
    _onCollidedCallback = Require(std::move(onCollidedCallback), "onCollidedCallback");
    _isAbleToCollide = true;
    _joint2D = Object().GetComponent<Joint>();
    _rigidbody2D = Object().GetComponent<RigidBody>();
}

void RescueRagdollPart::Collide(const Collision& collision) {
    // The first flag stays false until `Construct` has stored the callback, and goes false again
    // in `FallOff`, so an early or a late touch is ignored.
    if (_isAbleToCollide && _isCollisionTarget) _onCollidedCallback(collision);
}

void RescueRagdollPart::SetRigidbodySimulation(bool isSimulated) {
    _rigidbody2D->SetSimulated(isSimulated);
}

void RescueRagdollPart::FallOff(Vec2 velocity) {
    if (_joint2D) _joint2D->SetEnabled(false);
    _isAbleToCollide = false;
    _rigidbody2D->SetVelocity(velocity);
}

void RescueRagdollObserver::Describe(Fields& fields) {
    FIELDS(_partsList);
}

void RescueRagdollObserver::Construct(Ref<ILevelCompleteCondition> failCondition, Ref<core::ISoundMaster> soundMaster) {
    Object().GetComponent<core::Entity>()->Construct(soundMaster, false);
    _soundMaster = soundMaster;
    _failCondition = Require(failCondition, "failCondition");
    for (const Ref<RescueRagdollPart>& part : _partsList) {
        // The callback holds a plain `this`, so the observer has to live as long as its parts can
        // report touches.
        part->Construct([this](const Collision& collision) { OnPartCollided(collision); });
        part->SetRigidbodySimulation(false);
    }
}

Ref<SceneObject> RescueRagdollObserver::EnemyTarget() const {
    std::vector<Ref<RescueRagdollPart>> targets;
    // At least one part has to be a target, because the pick is made from this filtered list and
    // dereferenced at once.
    std::ranges::copy_if(_partsList, std::back_inserter(targets), &RescueRagdollPart::IsCollisionTarget);
    return &Random::Pick(targets)->Object();
}

void RescueRagdollObserver::EnableRigidbodySimulation() {
    for (const Ref<RescueRagdollPart>& part : _partsList) part->SetRigidbodySimulation(true);
}

void RescueRagdollObserver::OnPartCollided(const Collision& collision) {
    _failCondition->SetComplete();
    if (_soundMaster) _soundMaster->Play(core::SoundType::Hit);
    const Vec2 velocity = collision.otherBody ? collision.otherBody->Velocity() : Vec2();
    // A touching body at (4, -2) throws the limbs off at (-4, 2). One at (0.6, 0) is slower than 1
    // and gives (-3, -3), as does a record with no other body.
    const Vec2 fall = velocity.Length() < MinFallVelocity ? FallVelocity : -velocity;
    // Every limb, the one that the others hang from too, which has no joint of its own.
    for (const Ref<RescueRagdollPart>& part : _partsList) part->FallOff(fall);
}

}  // namespace sandlark::event_modes::rescue
