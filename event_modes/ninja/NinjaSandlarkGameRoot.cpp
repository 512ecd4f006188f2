/*
 * Assembles the ninja level and launches its run. One LevelEnd joins the parts: the punisher and
 * the projectile launcher receive it, the finished countdown calls its OnWin, and a revive reaches
 * it through OnReward. The sound master arrives separately, after Construct.
 */
#include "event_modes/ninja/NinjaSandlarkGameRoot.h"

#include "core/save/GameDataFactory.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/ninja/BombasticHUD.h"
#include "event_modes/ninja/NinjaEventLevel.h"
#include "event_modes/ninja/Punisher.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "menu_rewards/tap_game/Projectile.h"

namespace sandlark::event_modes::ninja {

void NinjaSandlarkGameRoot::Describe(Fields& fields) {
    FIELDS(_bombasticHUD, _bombasticRagdollGame, _gameData, _projectileLaunch, _punisher);
}

void NinjaSandlarkGameRoot::Construct(Ref<EventLevel> eventLevel, Ref<ILevelCompleteCondition> completeCondition,
                                      Ref<ILevelCompleteCondition> failCondition) {
    _rayCaster.emplace(Camera::Main());
    // Must exist before the punisher and the launcher are constructed, as both are handed a
    // reference to it. The hearts and the timer come from the HUD, which is itself constructed
    // only afterwards.
    LevelEnd.emplace(completeCondition, failCondition, _bombasticHUD->Hearts(), _bombasticHUD->Timer());
    _punisher->Construct(*LevelEnd);
    _projectileLaunch->Construct(*LevelEnd);
    _bombasticHUD->Construct();

    const Ref<NinjaEventLevel> level = eventLevel.As<NinjaEventLevel>();
    // The hearts, the punisher and the launcher are set up by now even for another kind of level;
    // only the run is left out.
    if (!level) return;
    const menu_rewards::BombasticLevelConfig& config = level->LevelConfig();
    _bombasticRagdollGame->SetConfig(config);
    _bombasticRagdollGame->Construct(*_rayCaster, Camera::Main(), _bombasticHUD, {});
    // The callback holds its own reference to the LevelEnd and does not capture the game root.
    _bombasticRagdollGame->LaunchBombasticGame([levelEnd = Ref<ninja::LevelEnd>(*LevelEnd)] { levelEnd->OnWin(); },
                                               config.LevelDuration);
}

void NinjaSandlarkGameRoot::SetSoundMaster(Ref<core::ISoundMaster> soundMaster) {
    _bombasticRagdollGame->SetSoundMaster(soundMaster);
    // Before Construct there is no LevelEnd, and the sound then goes to the tap game alone.
    if (LevelEnd) LevelEnd->SetSoundMaster(soundMaster);
}

}  // namespace sandlark::event_modes::ninja
