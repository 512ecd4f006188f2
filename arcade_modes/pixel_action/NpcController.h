#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace sandlark::core {
class Entity;
}
namespace sandlark::world {
class DragItem;
}

namespace sandlark::arcade_modes::pixel_action {

class CharacterEquper;
class CharacterState;
class PixelCharacterController;

/// Drives a non-player character: it goes for the nearest target around it and shoots or strikes, and otherwise
/// stands, or patrols back and forth with pauses once it has been told to walk. It stays idle while it is being
/// dragged or has not yet been placed.
class NpcController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Dead();
    Ref<SceneObject> Target() const { return _target; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Idle();
    Ref<SceneObject> FindTarget() const;
    void Fight(SceneObject& target);
    void Patrol(float delta);

    float patrolDelay = 3;
    float patrolPauseChance = 0.2f;
    float patrolFlipInterval = 3;
    float minPauseTime = 1;
    float maxPauseTime = 2;
    float detectionRadius = 6;
    float distRange = 3;
    Ref<world::DragItem> _dragItem;
    Ref<core::Entity> _entity;
    LayerMask targetMask;
    Vec2 _offsetTarget;
    Ref<CharacterEquper> _weaponEquper;
    Ref<CharacterState> _state;

    Ref<PixelCharacterController> controller;
    QueryFilter filter;
    Ref<SceneObject> _target;
    Vec2 inputMove;
    bool inputAttack = false;
    bool melleAttack = false;
    bool inputLook = false;
    Vec2 inputTarget;
    float patrolTimer = 0;
    float patrolFlipTimer = 0;
    int patrolDirection = 1;
    bool isPaused = false;
    float pauseTimer = 0;
    float moveTimer = 0;
    float currentMoveDuration = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
