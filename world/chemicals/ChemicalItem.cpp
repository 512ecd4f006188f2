#include "world/chemicals/ChemicalItem.h"

#include "core/sound/ISoundMaster.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/ragdolls/Destruction.h"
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
    if (!_weapon || _weapon->HasUsed() || other.IsTrigger() || !limb || !limb->DestructionSystem()) return;
    Action(*limb, other);
    _sound->Play(_soundType);
    _weapon->OnUsed();
    _activeCollider->SetEnabled(false);
}

void ChemicalItem::OnActive(std::function<void(bool)>) {
    if (_hasUsed) return;
    const EnemyData target = _enemiesDetector->FindNearest(_weapon->HasActiveted(), AutoAimSize);
    if (!target) return;
    _hasUsed = true;
    _host->StartCoroutine(Fly(target.Collider));
}

Routine ChemicalItem::Fly(Ref<Collider> target) {
    // A ragdoll may snatch it on the way.
    const auto isFlying = [&] { return target && target->IsLive() && !_weapon->HasActiveted(); };

    _rigidbody->SetKinematic(true);
    while (isFlying() && _activeCollider->Enabled()) {
        StepTowards(target->Object().Position());
        co_await NextFrame();
    }
    if (isFlying()) {
        _rigidbody->Object().SetParent(target->Object());
        co_await Seconds(StickTime);
        if (!_weapon->HasActiveted()) _rigidbody->Object().SetParent(_origParent);
    }
    if (_rigidbody->IsKinematic()) _rigidbody->SetKinematic(false);
}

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
