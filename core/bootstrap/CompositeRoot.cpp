/*
 * Starts a game scene: creates the save service, loads the record, replaces one that is missing or
 * too old, and only then lets the derived root build its services, which can thus count on the
 * record being set.
 */
#include "core/bootstrap/CompositeRoot.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/GameDataFactory.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"

namespace sandlark::core {

void CompositeRoot::Describe(Fields& fields) {
    FIELDS(_dataFactory, _scriptableUnlockConditions);
}

void CompositeRoot::ApplyCommonSettings() {
    constexpr float SettlingTime = 60;
    Device::SetTargetFrameRate(MaxFrameRate);
    Tweens::SetRealTimeByDefault(true);
    Physics::Simulate(SettlingTime);
}

void CompositeRoot::OnCreate() {
    _saveLoadService.emplace(_progressService, this, _dataFactory);
    _saveLoadService->Load([this](std::shared_ptr<GameData> stored) { OnRecordLoaded(std::move(stored)); });
}

void CompositeRoot::OnRecordLoaded(std::shared_ptr<GameData> stored) {
    if (stored && stored->SaveVersion < GameSaveVersion) {
        // KeepAside runs as an argument of the warning, so removing the message would also stop
        // the old record from being kept.
        Log::Warning(fmt::format("the saved game of version {} is replaced by a new one and kept as \"{}\"",
                                 stored->SaveVersion, _saveLoadService->KeepAside()));
        stored = nullptr;
    }
    std::shared_ptr<GameData> record = stored ? std::move(stored) : _dataFactory->Create();
    // A newer record keeps its number: 3 stays 3, while one with 0 becomes 2.
    record->SaveVersion = std::max(record->SaveVersion, GameSaveVersion);
    _progressService.SetData(std::move(record));
    InitializeInfrastructure();
}

}  // namespace sandlark::core
