/*
 * Connects the parts of an archer level when it is set up. The path's callbacks drive the weapon,
 * the weapon gets the fail condition and the enemy observer the win condition, so neither outcome
 * is decided here.
 */
#include "event_modes/archer/ArcherLevel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/archer/ArcherEnemy.h"
#include "event_modes/archer/ArcherObstacles.h"
#include "event_modes/archer/ThrowableWeapon.h"
#include "event_modes/path_drawing/ProjectilePath.h"

namespace sandlark::event_modes::archer {

void ArcherRagdollLevel::Describe(Fields& fields) {
    FIELDS(_cameraSize, _projectileAmount, _waitForFailTime, _throwableWeapon, _archerEnemyObserver, _obstacleList);
}

void ArcherRagdollLevel::Construct(Ref<path_drawing::IDrawUserInput> input, Ref<path_drawing::ProjectilePath> path,
                                   Ref<ILevelCompleteCondition> winCondition,
                                   Ref<ILevelCompleteCondition> failCondition, Ref<Camera> mainCamera,
                                   Ref<core::ISoundMaster> soundMaster) {
    _throwableWeapon->Construct(input, path, _projectileAmount, _waitForFailTime, failCondition);
    _throwableWeapon->SetSoundMaster(soundMaster);
    // Set after the weapon's `Construct`, so that no drawn path reaches a weapon without its input
    // and throw count. The callbacks hold the weapon's own reference and do not depend on this
    // component.
    path->SetPathCallbacks([weapon = _throwableWeapon] { weapon->PrepareToThrow(); },
                           [weapon = _throwableWeapon](std::vector<Vec2> points) { weapon->Throw(std::move(points)); });
    _archerEnemyObserver->Construct(winCondition, soundMaster);
    for (const Ref<ArcherObstacle>& obstacle : _obstacleList) obstacle->Construct(soundMaster);
    mainCamera->SetOrthographicSize(_cameraSize);
}

void ArcherLevelConfiguration::Describe(Fields& fields) {
    // The name in the data differs from the member's, so it is given by hand.
    fields.Add("archerLevelList", levels);
}

}  // namespace sandlark::event_modes::archer
