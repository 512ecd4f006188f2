#pragma once

#include "core/save/GameData.h"
#include "engine/scene/Resources.h"

namespace sandlark::core {

/// Supplies the record of a new player.
class IGameDataFactory {
public:
    virtual ~IGameDataFactory() = default;

    virtual std::shared_ptr<core::GameData> Create() const = 0;
};

/// The data asset with the default record. It hands out that very record, so what is played on it without
/// being saved lasts for the rest of the run.
class ScriptableGameDataFactory final : public DataAsset, public IGameDataFactory {
public:
    void Describe(Fields& fields) override { _gameData->Describe(fields); }

    core::GameData& GameData() const { return *_gameData; }
    std::shared_ptr<core::GameData> Create() const override { return _gameData; }

private:
    std::shared_ptr<core::GameData> _gameData = std::make_shared<core::GameData>();
};

}  // namespace sandlark::core
