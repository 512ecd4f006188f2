#include "core/bootstrap/CompositeRoot.h"

#include "core/save/GameDataFactory.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"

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
    std::shared_ptr<GameData> record = stored ? std::move(stored) : _dataFactory->Create();
    if (record->SaveVersion < GameSaveVersion) {
        record = _dataFactory->Create();
        record->SaveVersion = GameSaveVersion;
    }
    _progressService.SetData(std::move(record));
    InitializeInfrastructure();
}

}  // namespace sandlark::core
