/*
 * Steers a character by filling in the same inputs that its controller reads. Each frame it looks
 * for a target and then fights, patrols or stands; those branches write only this class's own
 * input fields, which OnUpdate copies to the controller at the end. While the character is held,
 * or once it is dead, OnUpdate returns before the copy.
 */
#include "arcade_modes/pixel_action/NpcController.h"

#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "core/entities/Entity.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/items/DragItem.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

// Limit on the colliders examined in one search, not on the characters found.
constexpr int MaxTargets = 5;

}  // namespace

void NpcController::Describe(Fields& fields) {
    FIELDS(patrolDelay, patrolPauseChance, patrolFlipInterval, minPauseTime, maxPauseTime, detectionRadius, distRange,
           _dragItem, _entity, targetMask, _offsetTarget, _weaponEquper, _state);
}

void NpcController::OnCreate() {
    controller = Object().GetComponent<PixelCharacterController>();
    // Built once, so a later change of `targetMask` does not reach the search. Trigger colliders
    // count as well.
    filter = {.layers = targetMask, .triggers = true};
}

void NpcController::Dead() {
    Idle();
}

void NpcController::Idle() {
    if (controller) controller->ClearInputs();
    if (_weaponEquper) _weaponEquper->StopShot();
}

void NpcController::OnUpdate() {
    const bool held = (_dragItem && _dragItem->IsDrag()) || (_entity && !_entity->IsSpawn());
    if (controller) controller->SetSuspended(held);
    // Comes before the other checks and repeats each frame, so inputs and shooting stay off for as
    // long as the character is held.
    if (held) return Idle();
    if ((_state && _state->IsDead()) || !controller) return;

    const bool gun = _weaponEquper && _weaponEquper->IsWeaponGun();
    if (const Ref<SceneObject> target = FindTarget()) {
        Fight(*target);
    } else if (_entity && _entity->IsMove()) {
        Patrol(Time::Delta());
    } else {
        inputMove = {};
        if (gun) {
            _weaponEquper->StopShot();
            inputAttack = false;
        } else {
            melleAttack = false;
        }
    }

    PixelCharacterController& pixel = *controller;
    pixel.inputMove = inputMove;
    // This controller makes no use of these moves, so they are forced off every frame.
    pixel.inputRun = pixel.inputDodge = pixel.inputCrouch = pixel.inputCrawl = pixel.inputJump = false;
    pixel.inputAttack = inputAttack;
    pixel.inputMelee = melleAttack;
    pixel.inputLook = inputLook;
    pixel.inputTarget = inputTarget;
}

// Picks the nearest by the distance between object positions, not collider edges, among the first
// MaxTargets colliders returned. Gives an empty reference when none fits; at equal distances the
// earlier one stays.
Ref<SceneObject> NpcController::FindTarget() const {
    const Vec2 position = Object().Position();
    Ref<SceneObject> nearest;
    float best = 0;
    int seen = 0;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(position, detectionRadius, filter)) {
        if (++seen > MaxTargets) break;
        SceneObject& other = collider->Object();
        // The character's own colliders may lie on the searched layers, and it would otherwise
        // target itself.
        if (&other == &Object() || other.IsWithin(Object())) continue;
        const float distance = (other.Position() - position).Length();
        if (!nearest || distance < best) {
            nearest = &other;
            best = distance;
        }
    }
    return nearest;
}

void NpcController::Fight(SceneObject& target) {
    _target = &target;
    // Resetting the timers makes the character stand for `patrolDelay` again once the target is
    // lost.
    patrolTimer = patrolFlipTimer = moveTimer = 0;
    inputTarget = target.Position() + _offsetTarget;
    inputLook = true;
    const Vec2 toTarget = target.Position() - Object().Position();
    const float distance = toTarget.Length();
    if (_weaponEquper && _weaponEquper->IsWeaponGun()) {
        inputAttack = true;
        // Moving and shooting exclude each other: beyond `distRange` it approaches and holds fire,
        // at or within it stands and shoots.
        if (distance > distRange) {
            inputMove = toTarget;
            _weaponEquper->StopShot();
        } else {
            inputMove = {};
            _weaponEquper->Shot();
        }
        return;
    }
    // Without an equipped-weapon component the reach is 0.6: at distance 0.8 it walks closer, at
    // 0.5 it stops and strikes.
    const float reach = _weaponEquper ? _weaponEquper->CurrentMeleRange() : 0.6f;
    inputMove = distance > reach ? toTarget : Vec2{};
    melleAttack = distance <= reach;
}

void NpcController::Patrol(float delta) {
    // Only Fight resets this timer, so the delay is served once and then patrolling goes on
    // through walks and pauses.
    patrolTimer += delta;
    if (patrolTimer < patrolDelay) {
        inputMove = {};
        return;
    }
    if (isPaused) {
        inputMove = {};
        pauseTimer -= delta;
        if (pauseTimer <= 0) {
            isPaused = false;
            moveTimer = 0;
            currentMoveDuration = Random::Range(2.0f, 5.0f);
            patrolDirection = Random::Range(0, 2) == 0 ? -1 : 1;
        }
        return;
    }
    moveTimer += delta;
    const auto stopLooking = [this] {
        inputLook = inputAttack = melleAttack = false;
        if (_weaponEquper) _weaponEquper->StopShot();
    };
    const auto pause = [this] {
        isPaused = true;
        pauseTimer = Random::Range(minPauseTime, maxPauseTime);
        inputMove = {};
    };
    if (moveTimer >= currentMoveDuration) return pause();
    // Scaling by `delta` makes this a chance per second, whatever the frame rate: 0.3 at 60 frames
    // a second gives 0.005 per frame.
    if (Random::Range(0.0f, 1.0f) < patrolPauseChance * delta) {
        pause();
        return stopLooking();
    }
    // Counts walking time only and keeps its value over a pause. With an interval of 3, walking 2
    // seconds before a pause leaves 1 second until the next turn.
    patrolFlipTimer += delta;
    if (patrolFlipTimer >= patrolFlipInterval) {
        patrolDirection = -patrolDirection;
        patrolFlipTimer = 0;
    }
    inputMove = {static_cast<float>(patrolDirection), 0};
    stopLooking();
}

}  // namespace sandlark::arcade_modes::pixel_action
