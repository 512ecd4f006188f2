/*
 * Wires the platformer scene together: it takes the mode's saved record, makes the scene loader
 * and the level factory, then constructs the parts so that each gets what earlier steps prepared.
 * The hero and the level handler work on the same record by pointer, so what one writes the other
 * reads.
 */
#include "arcade_modes/platformer/CompositeRootPlatformer.h"

#include "arcade_modes/platformer/HUDPlatformerPresenter.h"
#include "arcade_modes/platformer/PlatformerLevel.h"
#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "core/analytics/GameModeTimer.h"
#include "core/save/GameData.h"
#include "core/save/RequireRecord.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::arcade_modes::platformer {

// Defined here because the header only declares PlatformerFactory, and the unique_ptr needs its
// full type to destroy it.
CompositeRootPlatformer::CompositeRootPlatformer() = default;
CompositeRootPlatformer::~CompositeRootPlatformer() = default;

void CompositeRootPlatformer::Describe(Fields& fields) {
    ArcadeRoot::Describe(fields);
    FIELDS(_camera, _hud, _actionCamera, _levelHandler, _player, _levelsFolder);
}

void CompositeRootPlatformer::InitializeInfrastructure() {
    // Comes first because the HUD is later given a pointer into this optional; emplacing it again
    // would end the loader that the HUD still uses.
    _sceneLoader.emplace(*this);
    // Nothing steers the hero before it is constructed.
    _hud->Input()->DisableInput();
    _factory = std::make_unique<PlatformerFactory>(_levelsFolder);
    core::GameData& record = ProgressService().GameData();
    core::PlatformerData& data = core::RequireRecord(record.PlatformerData, "PlatformerData");
    // Before anything shows the level number.
    data.StartIfUnset(PlatformerLevelHandler::LevelCount());

    ConstructSound();
    // The window is asked of a HUD that is not constructed yet. That works because it is a
    // described field, not something that Construct makes.
    _adsPresenterComponent->Construct(_hud->MiniGameNotationsWindow());
    _hud->Construct(_camera, &*_sceneLoader, _adsPresenterComponent, &ProgressService(), _soundMaster,
                    &SaveLoadService(), ScriptableUnlockConditions());
    _player->Construct(_hud->Input(), _hud, _soundMaster, &data, &SaveLoadService());
    _actionCamera->Construct(_player);
    _levelHandler->Construct(&data, _factory.get(), _actionCamera, _hud->CollectedCoinsView(), _soundMaster,
                             &SaveLoadService());
    _gameModeTimer->Construct("platformer", data.GameModeTimerDataList, &SaveLoadService());
}

void CompositeRootPlatformer::OnDestroy() {
    // The HUD may already be gone when the scene is torn down.
    if (_hud) _hud->Dispose();
}

}  // namespace sandlark::arcade_modes::platformer
