#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace sandlark {

class Button;
class Text;

/// The desktop's stand-in for an ad: a screen over all others that counts down in real time, then offers its close
/// button. A rewarded one offers a skip meanwhile, which forfeits the reward.
class AdScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `closed` hears whether it was watched to the end.
    void Play(float seconds, bool skippable, std::function<void(bool)> closed);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Finish(bool watched);

    Ref<Text> _countText;
    Ref<Button> _closeButton;
    Ref<Button> _skipButton;

    float _left = 0;
    std::function<void(bool)> _closed;
};

}  // namespace sandlark
