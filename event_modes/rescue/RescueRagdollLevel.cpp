/*
 * Sets up one rescue level and holds its start back until the shelter is finished. `Construct`
 * passes the shared services to the ragdoll, the traps and the timer, gives the spawners their
 * targets, and leaves a callback with the shelter drawing. That callback starts the countdown, the
 * spawners and the limbs' physics together, and clears the start markers away.
 */
#include "event_modes/rescue/RescueRagdollLevel.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/path_drawing/Markers.h"
#include "event_modes/rescue/RagdollShelterDraw.h"
#include "event_modes/rescue/RescueRagdoll.h"
#include "event_modes/rescue/Threats.h"

namespace sandlark::event_modes::rescue {

void RescueRagdollLevel::Describe(Fields& fields) {
    FIELDS(_timeToSurvive, _cameraOrthoSize, _rescueRagdollObserver, _rescueEnemySpawnerList, _explosiveTraps);
    fields.Add("DrawResourceAmount", _drawResourceAmount);
}

void RescueRagdollLevel::Construct(Ref<Camera> camera, Ref<RagdollShelterDraw> ragdollShelterDraw,
                                   Ref<SurviveTimerView> surviveTimerView, Ref<ILevelCompleteCondition> winCondition,
                                   Ref<ILevelCompleteCondition> failCondition, Ref<core::ISoundMaster> soundMaster) {
    camera->SetOrthographicSize(_cameraOrthoSize);
    _rescueRagdollObserver->Construct(failCondition, soundMaster);
    for (const Ref<RescueEnemySpawner>& spawner : _rescueEnemySpawnerList) {
        // The limb is drawn once per spawner, so two spawners may chase different limbs while the
        // enemies of one share theirs.
        spawner->Construct(_rescueRagdollObserver->EnemyTarget());
    }
    for (const Ref<ExplosiveTrap>& trap : _explosiveTraps) trap->Construct(soundMaster);
    // The timer has to exist before the callback below can run, since `StartSurvival` dereferences
    // it. Building it only fills and hides the dial; the countdown waits.
    _surviveTimer.emplace(winCondition, surviveTimerView, _timeToSurvive, this);
    ragdollShelterDraw->SetAfterShelterGeneratedCallback([this] { StartSurvival(); });
}

void RescueRagdollLevel::StartSurvival() {
    _surviveTimer->StartSurviveTimer();
    for (const Ref<RescueEnemySpawner>& spawner : _rescueEnemySpawnerList) spawner->StartSpawn();
    _rescueRagdollObserver->EnableRigidbodySimulation();
    HideStart();
}

void RescueRagdollLevel::HideStart() {
    for (const Ref<path_drawing::StartPointTarget>& start :
         Object().GetComponentsInChildren<path_drawing::StartPointTarget>()) {
        const Ref<SceneObject> marker = start->Object();
        // The collider goes off at once so that the marker blocks nothing during its 0.3 seconds
        // of shrinking; the object itself is switched off only when the tween completes.
        if (const Ref<Collider> collider = marker->GetComponent<Collider>()) collider->SetEnabled(false);
        Tweens::Scale(marker, {0, 0}, StartShrinkTime).OnComplete([marker] { marker->SetActive(false); });
    }
}

void RescueLevelConfiguration::Describe(Fields& fields) {
    fields.Add("rescueRagdollLevelList", levels);
}

}  // namespace sandlark::event_modes::rescue
