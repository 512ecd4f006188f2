#include "arcade_modes/ArcadeRoot.h"

#include "core/analytics/GameModeTimer.h"
#include "core/save/GameData.h"
#include "core/sound/ISoundMaster.h"
#include "engine/scene/Fields.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::arcade_modes {

void ArcadeRoot::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    FIELDS(_adsPresenterComponent, _soundComponent, _gameModeTimer);
}

void ArcadeRoot::ConstructSound() {
    _soundMaster = _soundComponent.Cast<core::ISoundMaster>();
    _soundMaster->Construct(*ProgressService().GameData().SoundData);
}

}  // namespace sandlark::arcade_modes
