/*
 * Turns a mouse press into a hit on a tossed thing, in one of two ways. The first kills the target
 * at once and settles the score; the second hands the target and the push power to a projectile
 * launcher. Both find the target under the pointer through the ray caster, and ignore a press that
 * finds none.
 */
#include "menu_rewards/tap_game/HitChecks.h"

#include "core/raycast/RayCaster.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "menu_rewards/tap_game/BombasticObject.h"
#include "menu_rewards/tap_game/BombasticRagdollsScore.h"
#include "menu_rewards/tap_game/Projectile.h"

namespace sandlark::menu_rewards {

using namespace core;

namespace {

float RequirePushPower(float power) {
    // The pieces' directions are multiplied by this power: 0 would leave them without a push, and
    // a negative value would pull them towards the point.
    Require(power > 0, "piecesPushPower");
    return power;
}

}  // namespace

BombasticRagdollHitChecker::BombasticRagdollHitChecker(Ref<IRaycastAny> rayCaster, Ref<Camera> camera,
                                                       float piecesPushPower, Ref<IBombasticScore> bombasticScore)
    : _rayCaster(Require(rayCaster, "rayCaster")),
      _camera(Require(camera, "camera")),
      _bombasticScore(Require(bombasticScore, "bombasticScore")),
      _piecesPushPower(RequirePushPower(piecesPushPower)) {}

void BombasticRagdollHitChecker::CheckRaycast() {
    const Vec2 pointer = Input::MousePosition();
    const Ref<BombasticObject> target = _rayCaster->TryGetAny<BombasticObject>(pointer);
    // A press that misses costs no points.
    if (!target) return;
    // The pieces of a ragdoll that has blown apart are no second target: tapping them again would mint points.
    const auto part = target.As<BombasticRagdollPart>();
    // The cast yields none for a bomb, which switches its collider off when it explodes.
    if (part && part->IsDead()) return;
    // The target is looked up by screen position, but the blast is measured against the bodies'
    // positions, so the point is converted to world space.
    target->Die(_camera->ScreenToWorld(pointer), _piecesPushPower);
    // A bomb takes 5 points and a ragdoll gives 1, so a balance of 12 becomes 7 or 13.
    if (target->Type() == BombasticType::Bomb) {
        _bombasticScore->DecreaseScore();
    } else {
        _bombasticScore->IncreaseScore();
    }
}

HitCheckProjectileLaunch::HitCheckProjectileLaunch(Ref<IRaycastAny> rayCaster, float piecesPushPower,
                                                   Ref<IBombasticScore> bombasticScore,
                                                   Ref<ProjectileLaunch> projectileLaunch)
    : _rayCaster(Require(rayCaster, "rayCaster")),
      _bombasticScore(Require(bombasticScore, "bombasticScore")),
      _piecesPushPower(RequirePushPower(piecesPushPower)),
      _projectileLaunch(projectileLaunch) {}

void HitCheckProjectileLaunch::CheckRaycast() {
    const Vec2 pointer = Input::MousePosition();
    const Ref<BombasticObject> target = _rayCaster->TryGetAny<BombasticObject>(pointer);
    // A press on the interface throws nothing, even when a target lies beneath it.
    if (target && _rayCaster->IsNotUIObject(pointer))
        _projectileLaunch->Launch(target, FlightTime, _piecesPushPower, {});
}

}  // namespace sandlark::menu_rewards
