#pragma once

#include <memory>

#include "core/save/GameData.h"
#include "engine/scene/Ref.h"

namespace sandlark::core {

/// Holds the record that the scene plays on. Code changes it in place, and saves when the change must last.
class IProgressService {
public:
    virtual ~IProgressService() = default;

    virtual core::GameData& GameData() const = 0;
    virtual void SetData(std::shared_ptr<core::GameData> gameData) = 0;
};

class ProgressService final : public Tracked, public IProgressService {
public:
    core::GameData& GameData() const override { return Require(_gameData.get(), "gameData"); }
    void SetData(std::shared_ptr<core::GameData> gameData) override { _gameData = std::move(gameData); }

private:
    std::shared_ptr<core::GameData> _gameData;
};

}  // namespace sandlark::core
