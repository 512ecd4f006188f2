#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Animator;
class Fields;
class ParticleEffect;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::menu_rewards {

class RewardView;
class RouletteRewardType;

/// The show round a spin: lights, the pointer's clicks and the prize. Nothing depends on it.
class RouletteEffects {
public:
    void Describe(Fields& fields);

    void Rest();
    void Spin();
    /// A cell has passed the pointer.
    void Tick();
    /// Holds up the reward that the reel has stopped on.
    void Present(const RouletteRewardType& reward);
    void Celebrate();

private:
    Ref<Animator> _cabinet;
    Ref<Animator> _pointer;
    Ref<RewardView> _prize;
    Ref<Text> _prizeName;
    Ref<ParticleEffect> _confetti;
    Ref<core::ISoundMaster> _sound;
};

}  // namespace sandlark::menu_rewards
