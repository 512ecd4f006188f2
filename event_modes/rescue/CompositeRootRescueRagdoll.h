#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/rescue/SurviveTimer.h"

namespace sandlark::event_modes::rescue {

class RagdollShelterDraw;
struct RescueLevelConfiguration;

/// The rescue mode's scene: a level of its list, the shelter that the player draws in it, and the first level's hint.
/// The revive lets the countdown go on.
class CompositeRootRescueRagdoll final : public CompositeRootEvent {
public:
    void Describe(Fields& fields) override;

private:
    void InitializeInfrastructure() override;
    /// The settings window applies the saved volume.
    void ConstructSoundMaster() override {}
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "added_reward_bullets"; }
    int LevelCount() const override;
    void BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                    Ref<ILevelCompleteCondition> failCondition) override;
    void ContinueWithReward() override;
    void OnDestroy() override;

    Ref<SurviveTimerView> _surviveTimerView;
    Ref<RagdollShelterDraw> _ragdollShelterDraw;
    RescueRagdollTutorial _tutorial;
    std::shared_ptr<RescueLevelConfiguration> _rescueLevelConfiguration;

    std::unique_ptr<path_drawing::DrawDrawUserInput> _input;
};

}  // namespace sandlark::event_modes::rescue
