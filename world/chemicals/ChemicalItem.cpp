/*
 * Carries a dose from the needle's first contact to its effect, and flies the syringe to a target
 * on request. The trigger callback runs the subclass's Action, marks the weapon as used and
 * switches the needle's collider off, which is also what ends the flight in Fly. Construct must
 * come before OnActive, which relies on the detector and the body set there.
 */
#include "world/chemicals/ChemicalItem.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/damage/Destruction.h"
#include "world/ragdolls/RagdollBody.h"
#include "world/weapons/IWeapon.h"

namespace sandlark::world {

using namespace core;

void ChemicalItem::Describe(Fields& fields) {
    FIELDS(_activeCollider);
}

void ChemicalItem::Construct(const TargetBodyData& targetBodyData, Ref<RigidBody> rigidbody,
                             Ref<IChemicalWeapon> weapon, Ref<ICoroutine> host, Ref<ISoundMaster> sound,
                             SoundType soundType) {
    _enemiesDetector.emplace(targetBodyData);
    _rigidbody = rigidbody;
    _origParent = rigidbody->Object().Parent();
    _weapon = weapon;
    _host = host;
    _sound = sound;
    _soundType = soundType;
}

void ChemicalItem::OnTriggerEnter(Collider& other) {
    const auto limb = other.Object().GetComponent<IRagdollPart>();
    // The dose is kept until it meets a solid collider on a limb whose ragdoll is already
    // constructed.
    if (!_weapon || _weapon->HasUsed() || other.IsTrigger() || !limb || !limb->DestructionSystem()) return;
    Action(*limb, other);
    _sound->Play(_soundType);
    _weapon->OnUsed();
    _activeCollider->SetEnabled(false);
    if (const auto patient = other.Object().GetComponentInParent<RagdollBody>()) PassThrough(*patient);
}

// Or the barrel, which counts as a weapon, would wound whom it has just healed.
void ChemicalItem::PassThrough(const IEntity& patient) {
    const auto barrel = _rigidbody->Object().GetComponent<Collider>();
    for (const Ref<SceneObject>& limb : patient.AllParts()) {
        if (limb) Physics::IgnoreCollision(barrel, limb->GetComponent<Collider>());
    }
}

void ChemicalItem::OnActive(std::function<void(bool)>) {
    // A frozen one stays where it was put, as its Freeze button says, and may fly once thawed.
    if (_hasUsed || _rigidbody->Type() == BodyType::Static) return;
    const EnemyData target = _enemiesDetector->FindNearest(_weapon->HasActiveted(), AutoAimSize);
    // Finding no target leaves _hasUsed unset, so the action can be tried again.
    if (!target) return;
    _hasUsed = true;
    _host->StartCoroutine(Fly(target.Collider));
}

Routine ChemicalItem::Fly(Ref<Collider> target) {
    // The target can vanish between frames, so this is asked anew after each wait.
    const auto isThere = [&] { return target && target->IsLive(); };

    _rigidbody->SetKinematic(true);
    // Arrival is not measured: the loop goes on until the needle has been switched off by a
    // contact or the target is gone.
    while (isThere() && _activeCollider->Enabled()) {
        StepTowards(target->Object().Position());
        co_await NextFrame();
    }
    if (isThere()) {
        // As a child of the limb, the syringe moves along with it until the wait is over.
        _rigidbody->Object().SetParent(target->Object());
        co_await Seconds(StickTime);
        _rigidbody->Object().SetParent(_origParent);
    }
    // One that was frozen on the way would thaw kinematic.
    while (_rigidbody->Type() == BodyType::Static) co_await NextFrame();
    _rigidbody->SetKinematic(false);
}

// Turns the short way round: from 170 degrees to a target at -170 it adds 20. Speed is per second,
// so a frame of 0.02 seconds moves it by at most 0.04 units.
void ChemicalItem::StepTowards(Vec2 target) {
    SceneObject& syringe = _rigidbody->Object();
    const float turn = DeltaAngle(syringe.Right().Angle(), (target - syringe.Position()).Angle());
    syringe.SetRotation(syringe.Rotation() + turn);
    syringe.SetPosition(MoveTowards(syringe.Position(), target, Speed * Time::Delta()));
}

void HealChemical::Action(IRagdollPart& ragdoll, Collider&) {
    ragdoll.DestructionSystem()->OnHealAction();
}

void DeathChemical::Action(IRagdollPart& ragdoll, Collider& collider) {
    ragdoll.DestructionSystem()->OnDeathAction(collider);
}

}  // namespace sandlark::world
