#pragma once

#include <memory>

#include "event_modes/archer/ArcherTutorial.h"
#include "event_modes/level_flow/CompositeRootEvent.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/path_drawing/ProjectilePath.h"

namespace sandlark::event_modes::archer {

class ArcherRagdollLevel;
struct ArcherLevelConfiguration;

/// The archer mode's scene: a level of its list, the pointer and the line that it draws, the first level's hint, and a
/// revive that hands back every throw.
class CompositeRootArcher final : public CompositeRootEvent {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "added_reward_bullets"; }
    int LevelCount() const override;
    void BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                    Ref<ILevelCompleteCondition> failCondition) override;
    void ConstructHUD() override;
    void OnLevelEnded() override;
    void ContinueWithReward() override;
    void OnDestroy() override;

    path_drawing::ProjectilePath _projectilePath;
    ArcherTutorial _archerTutorial;
    std::shared_ptr<ArcherLevelConfiguration> _archerLevelConfig;

    std::unique_ptr<path_drawing::DrawDrawUserInput> _input;
    Ref<ArcherRagdollLevel> _level;
};

}  // namespace sandlark::event_modes::archer
