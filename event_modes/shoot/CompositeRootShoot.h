#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes::shoot {

class IShootInput;
struct ShootLevelConfiguration;

/// The shootout's scene: a level of its list, the pointer that aims and fires, and the revive's refill.
class CompositeRootShoot final : public CompositeRootEvent {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "added_reward_bullets"; }
    int LevelCount() const override;
    void BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                    Ref<ILevelCompleteCondition> failCondition) override;
    void OnLevelEnded() override;
    void ContinueWithReward() override;

    Ref<IShootInput> ShootInput() const;

    Ref<Component> _inputBehaviour;
    std::shared_ptr<ShootLevelConfiguration> _shootLevelConfiguration;
    Action _weaponReloadCallback;
};

}  // namespace sandlark::event_modes::shoot
