#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class Text;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class CoinWallet;

/// A chain of coin rewards, each claimable once its time has passed in play; the chain starts again after the last
/// step, and on the first visit of each new local day.
class OnlineRewarder final : public Component {
public:
    static constexpr const char* IndexKey = "IndexRewar";

    void Describe(Fields& fields) override;

    void ClaimReward();

private:
    void OnStart() override;
    void OnUpdate() override;
    void StartStep();

    Ref<Text> _textTimer;
    Ref<Text> _textGet;
    /// Seconds of each step, and the coins that it pays.
    std::vector<float> _timesReward;
    std::vector<int> _countReward;
    Ref<Button> _buttonReward;
    Ref<CoinWallet> _coinWallet;

    int _currentIndexReward = 0;
    float timer = 0;
    bool isTimerRunning = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
