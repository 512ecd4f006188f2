#include "world/weapons/firearms/Aiming.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/items/DragItem.h"
#include "world/items/Hook.h"
#include "world/placement/Enclosure.h"
#include "world/weapons/IWeapon.h"
#include "world/weapons/firearms/Shooter.h"

namespace sandlark::world {
namespace {

/// Seconds for which a holder keeps to one height of aim, and how far below and above the enemy that may be.
constexpr float OffsetTime = 1;
constexpr float LowestOffset = -0.25f;
constexpr float HighestOffset = 0.4f;
/// The share of the way to its target that a gun turns in a frame.
constexpr float TurnShare = 0.1f;
/// Above the ground, whose contact would otherwise turn an aiming gun back.
constexpr Vec2 Clearance{0, 0.025f};

}  // namespace

void Aim::SetTarget(const EnemyData& target) {
    _autoAim.Disable();
    _time += Time::Delta();
    if (_time >= OffsetTime) {
        _time = 0;
        _randomOffset = Random::Range(LowestOffset, HighestOffset);
    }
    // A gun that points to the left is mirrored with its holder, so its rotation is that of the line's other way.
    const Vec2 line = target.Collider->Object().Position() + Vec2{0, _randomOffset} - _parent->Position();
    _parent->SetRotation((line.x > 0 ? line : -line).Angle());
}

void Aimer::Enable() {
    if (IsInUse()) return;
    if (_pinned != Pinned::Never && !_hookObj) {
        _hookObj = _gun.dragItem->CreateHook(_parent->Position());
        _hookObj->UseMotor();
    }
    _aiming.Stop();
    _aiming = _gun.host.StartCoroutine(Cycle());
}

void Aimer::Disable() {
    if (IsInUse() || !_aiming) return;
    if (_pinned == Pinned::WhileAiming) Unpin();
    _gun.shooter->Stop();
    std::exchange(_aiming, {}).Stop();
    _lookAt.Stop();
}

void Aimer::Unpin() {
    if (_hookObj) _gun.dragItem->DestroyHook(std::exchange(_hookObj, nullptr));
}

Routine Aimer::Cycle() {
    while (!IsInUse()) {
        _lookAt.Stop();
        const EnemyData target = _gun.enemiesDetector.FindNearest(false, AutoAimSize, _transformsToIgnore);
        co_await Seconds(Delay);
        if (!target || IsInUse()) continue;

        const Vec2 line = target.Collider->Object().Position() - _parent->Position();
        _lookAt = _gun.host.StartCoroutine(LookAlong(line.Angle()));
        const Routine tracking = Track(line);
        co_await tracking;
    }
}

Routine Aimer::LookAlong(float degrees) {
    while (!IsInUse()) {
        if (Time::Delta() > 0) {
            _parent->SetRotation(_parent->Rotation() + TurnShare * DeltaAngle(_parent->Right().Angle(), degrees));
            OnTurned();
        }
        co_await NextFrame();
    }
}

bool Aimer::IsInUse() const {
    return _gun.weaponSelf.HasActiveted();
}

Routine AutoAim::Track(Vec2 line) {
    // Swinging over to an enemy behind it would drive its stock into the ground, and leave it upside down.
    if (line.x * _parent->WorldPose().scale.x < 0) _parent->SetMirrored(!_parent->Mirrored());
    co_await Seconds(Delay);
}

void AutoAim::OnTurned() {
    // As it tilts it props itself up on what it lies on, and the hook goes along.
    _parent->SetPosition(_parent->Position() - Clearance);
    Enclosure::MoveInside(*_parent);
    _parent->SetPosition(_parent->Position() + Clearance);
    _hookObj->Object().SetPosition(_parent->Position());
}

void AutoFireSpriteFliper::Describe(Fields& fields) {
    FIELDS(_needToFlipSprite, _rotationPoint, _renderer, _particles, _gunBarrel, _shootPoint1, _shootPoint2, _angle1,
           _angle2);
}

AutoFire::AutoFire(Gun gun, Ref<SceneObject> parent, const Mount& mount)
    : Aimer(gun, parent, mount.hangs ? Pinned::ForGood : Pinned::Never, mount.transformsToIgnore),
      _fliper(mount.fliper),
      _minShootAngle(mount.minShootAngle),
      _maxShootAngle(mount.maxShootAngle) {}

Routine AutoFire::Track(Vec2 line) {
    co_await Seconds(Delay);
    const float angle = WrapAngle(_parent->LocalRotation());
    if (line.Length() <= FireDistance && angle > _minShootAngle && angle < _maxShootAngle) _gun.shooter->Shoot();
    co_await Seconds(Delay);
}

void AutoFire::OnTurned() {
    _parent->SetLocalRotation(Clamp(WrapAngle(_parent->LocalRotation()), _minShootAngle, _maxShootAngle));
    if (_fliper) _fliper->SetFlip();
}

}  // namespace sandlark::world
