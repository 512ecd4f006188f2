#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace sandlark::core {

class IProgressService;
class ScriptableGameDataFactory;
struct GameData;

/// Writes and reads the whole saved record.
class ISaveLoadService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<GameData>)>;

    virtual ~ISaveLoadService() = default;

    /// Stamps the current record and writes it to the disk.
    virtual void Save() = 0;
    /// Calls back before it returns, with null when no readable record is stored. The current record stays.
    virtual void Load(const LoadCallback& callback) = 0;
};

/// Keeps the record as JSON text in the preferences.
class SaveLoadService final : public Tracked, public ISaveLoadService {
public:
    /// The preference that holds the record.
    static constexpr const char* GameData = "GameData";

    SaveLoadService(Ref<IProgressService> progressService, Ref<ICoroutine> coroutine,
                    std::shared_ptr<ScriptableGameDataFactory> dataFactory);

    void Save() override;
    void Load(const LoadCallback& callback) override;
    bool HasSaves() const;
    /// Copies the stored text to a preference of its own, for a record that is about to replace it, and gives
    /// that key.
    std::string KeepAside() const;

private:
    std::shared_ptr<core::GameData> Read() const;

    const std::string _fileName = GameData;
    Ref<IProgressService> _progressService;
    Ref<ICoroutine> _coroutine;
    std::shared_ptr<ScriptableGameDataFactory> _dataFactory;
};

}  // namespace sandlark::core
