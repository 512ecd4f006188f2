/*
 * Wires up the slingshot scene. InitializeInfrastructure first makes the helpers the root owns,
 * then prepares the saved record, then hands both to the input, ads, HUD, sling, level and timer
 * components. The components receive pointers into the root's own members, so the helpers must
 * exist before the first Construct call and stay in place while the scene runs.
 */
#include "arcade_modes/slingshot/CompositeRootAngry.h"

#include "arcade_modes/slingshot/AngryLevel.h"
#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"
#include "arcade_modes/slingshot/SlingShot.h"
#include "core/analytics/GameModeTimer.h"
#include "core/input/InputRoot.h"
#include "core/save/GameData.h"
#include "core/save/RequireRecord.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::arcade_modes::slingshot {

// Defined here because the header only forward-declares AngryFactory, and destroying the
// unique_ptr to it needs the full type.
CompositeRootAngry::CompositeRootAngry() = default;
CompositeRootAngry::~CompositeRootAngry() = default;

void CompositeRootAngry::Describe(Fields& fields) {
    ArcadeRoot::Describe(fields);
    FIELDS(_camera, _actionCamera, _followCamera, _hud, _slingShotPresenter, _angryLevelHandler, _inputRootComponent,
           _levelsFolder, _ragdollsFolder);
}

void CompositeRootAngry::InitializeInfrastructure() {
    _inputRoot = _inputRootComponent.Cast<core::IInputRoot>();
    _rayCaster.emplace(_camera);
    _sceneLoader.emplace(*this);
    _angryFactory = std::make_unique<AngryFactory>(_levelsFolder, _ragdollsFolder);
    core::GameData& record = ProgressService().GameData();
    core::AngryData& data = core::RequireRecord(record.AngryData, "AngryData");
    // Before anything shows the level number.
    data.StartIfUnset(AngryLevelHandler::LevelCount());

    ConstructSound();
    _inputRoot->Construct(_camera, _actionCamera, _followCamera, &*_rayCaster);
    // MiniGameNotations only returns a field, so it can be asked for before the HUD is
    // constructed.
    _adsPresenterComponent->Construct(_hud->MiniGameNotations());
    _hud->Construct(_camera, &*_sceneLoader, _adsPresenterComponent, &ProgressService(), _slingShotPresenter->Point(),
                    _soundMaster, &SaveLoadService(), ScriptableUnlockConditions(), &data);
    // Gives the sling's container the factory and coroutine host that its OnLevelLoaded uses, so
    // it must run before a level is announced to it.
    _slingShotPresenter->Construct(_angryFactory.get(), _hud, _inputRoot->Input(), &*_rayCaster, _camera, _soundMaster);
    _angryLevelHandler->Construct(&ProgressService(), _hud, _angryFactory.get(),
                                  _slingShotPresenter->SlingShotContainer(), _soundMaster, &SaveLoadService());
    _gameModeTimer->Construct("angry", data.GameModeTimerDataList, &SaveLoadService());
}

void CompositeRootAngry::OnDestroy() {
    if (_hud) _hud->Dispose();
}

}  // namespace sandlark::arcade_modes::slingshot
