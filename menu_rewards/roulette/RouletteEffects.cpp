/*
 * Plays the animation states, sounds and confetti that go with each stage of a spin, from the
 * resting cabinet through the passing cells to the prize.
 */
#include "menu_rewards/roulette/RouletteEffects.h"

#include "core/sound/ISoundMaster.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "menu_rewards/roulette/RewardView.h"

namespace sandlark::menu_rewards {

using namespace core;

void RouletteEffects::Describe(Fields& fields) {
    FIELDS(_cabinet, _pointer, _prize, _prizeName, _confetti, _sound);
}

void RouletteEffects::Rest() {
    _cabinet->Play("Rest");
}

void RouletteEffects::Spin() {
    _cabinet->Play("Spin");
}

void RouletteEffects::Tick() {
    _pointer->Play("Flick");
    _sound->Play(SoundType::Box);
}

void RouletteEffects::Present(const RouletteRewardType& reward) {
    _prize->SetSprite(reward);
    _prizeName->SetPhrase(reward.Name());
    _cabinet->Play("Present");
    // The spin system calls this once more when the prize is collected, so confetti and coin sound
    // come twice for a reward that is taken.
    Celebrate();
}

void RouletteEffects::Celebrate() {
    _confetti->Play();
    _sound->Play(SoundType::Coin);
}

}  // namespace sandlark::menu_rewards
