#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/rescue/SurviveTimer.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes::rescue {

class ExplosiveTrap;
class RagdollShelterDraw;
class RescueEnemySpawner;
class RescueRagdollObserver;

/// The top of a rescue level's template: the ragdoll, the spawners and the traps, the time to last and the ink. Once
/// the shelter stands, the ragdoll drops, the enemies come and the countdown runs.
class RescueRagdollLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<RagdollShelterDraw> ragdollShelterDraw,
                   Ref<SurviveTimerView> surviveTimerView, Ref<ILevelCompleteCondition> winCondition,
                   Ref<ILevelCompleteCondition> failCondition, Ref<core::ISoundMaster> soundMaster);

    /// In pixels of pointer travel on a screen 1080 high.
    float DrawResourceAmount() const { return _drawResourceAmount; }

private:
    /// Seconds in which the start, its work done, shrinks away.
    static constexpr float StartShrinkTime = 0.3f;

    void StartSurvival();
    void HideStart();

    float _timeToSurvive = 8;
    float _cameraOrthoSize = 6;
    Ref<RescueRagdollObserver> _rescueRagdollObserver;
    std::vector<Ref<RescueEnemySpawner>> _rescueEnemySpawnerList;
    std::vector<Ref<ExplosiveTrap>> _explosiveTraps;
    float _drawResourceAmount = 4000;

    std::optional<SurviveTimer> _surviveTimer;
};

struct RescueLevelConfiguration final : LevelList<RescueRagdollLevel> {
    void Describe(Fields& fields) override;
};

}  // namespace sandlark::event_modes::rescue
