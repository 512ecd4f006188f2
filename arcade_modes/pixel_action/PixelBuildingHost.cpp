/*
 * Sets up the sandbox's building code inside this phase. OnCreate orders the spawn buttons and
 * asks for the saved record; the load hands its result to Build, which fills the progress service
 * and then starts `_building` with the services held here. OnDestroy undoes that only if Build got
 * that far.
 */
#include "arcade_modes/pixel_action/PixelBuildingHost.h"

#include "core/save/GameDataFactory.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/tutorial/SandboxTutorial.h"

namespace sandlark::arcade_modes::pixel_action {

using namespace core;

void PixelBuildingHost::Describe(Fields& fields) {
    _parts.Describe(fields);
    FIELDS(_dataFactory, _scriptableUnlockConditions, _cleanAll, _tutorial, _leadingTiles);
}

void PixelBuildingHost::OnCreate() {
    Require(_cleanAll, "_cleanAll");
    for (const Ref<SceneObject>& tile : _leadingTiles) tile->SetSiblingIndex(0);
    _saveLoadService.emplace(_progressService, this, _dataFactory);
    _saveLoadService->Load([this](std::shared_ptr<GameData> stored) { Build(std::move(stored)); });
}

void PixelBuildingHost::Build(std::shared_ptr<GameData> stored) {
    // A record that cannot serve is left as it is for the sandbox to deal with; here the defaults do.
    _progressService.SetData(stored && stored->SoundData && stored->SandboxData ? std::move(stored)
                                                                                : _dataFactory->Create());
    // The tutorial is removed before the building starts.
    if (_tutorial) Destroy(_tutorial->Object());
    _building.Build(
        _parts, *this,
        {_sceneLoader, _progressService, *_saveLoadService, _scriptableUnlockConditions.get(), {OwnFolder}});
    // The record arrives through a callback, so the component may be destroyed before Build has
    // run; this flag keeps OnDestroy from disposing of a building that was not built.
    _built = true;
}

void PixelBuildingHost::OnDestroy() {
    if (_built) _building.Dispose();
}

}  // namespace sandlark::arcade_modes::pixel_action
