/*
 * Changes the view by raising one virtual camera's priority and lowering another's. The mini-game
 * camera's 99 tops both others without touching them, so lowering it brings back whichever was in
 * view before.
 */
#include "core/camera/CameraFollow.h"

#include "core/entities/Entity.h"
#include "engine/render/Camera.h"

namespace sandlark::core {

bool CameraFollow::HasTarget() const {
    // A target that is gone still holds the view, until someone resets it.
    return _followCamera->Follow() || _followCamera->Follow().IsDead();
}

void CameraFollow::SetTarget(Ref<ISelectedEntity> entity) {
    _followCamera->SetFollow(entity->Transform());
    _followCamera->Object().SetPosition(entity->Transform().Position());
    // ScrollRoot takes a priority of 0 or less here as the sign that an entity is followed.
    _actionCamera->SetPriority(MinPriority);
    _followCamera->SetPriority(MaxPriority);
}

void CameraFollow::Reset(bool setPosition) {
    _actionCamera->SetPriority(MaxPriority);
    _followCamera->SetPriority(MinPriority);
    if (setPosition) _actionCamera->Object().SetPosition(_followCamera->Object().Position());
    _followCamera->SetFollow(nullptr);
}

void CameraFollow::DislocateToMiniGame() {
    _miniGameCamera->SetPriority(MiniGamePriority);
}

void CameraFollow::ResetCameraToOriginal() {
    _miniGameCamera->SetPriority(MinPriority);
}

}  // namespace sandlark::core
