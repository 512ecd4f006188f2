/*
 * Stores the progress service's record as one JSON text under a single preference key and builds a
 * new record from it on loading. `Save` takes whatever record the service holds then, so one must
 * have been set. `Load` only passes its result to the callback, which has to hand it to the
 * service if play is to go on with it.
 */
#include "core/save/SaveLoadService.h"

#include <fmt/core.h>

#include "core/save/GameDataFactory.h"
#include "core/save/ProgressService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/storage/Date.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"

namespace sandlark::core {

SaveLoadService::SaveLoadService(Ref<IProgressService> progressService, Ref<ICoroutine> coroutine,
                                 std::shared_ptr<ScriptableGameDataFactory> dataFactory)
    : _progressService(Require(progressService, "progressService")),
      _coroutine(Require(coroutine, "coroutine")),
      _dataFactory(Require(std::move(dataFactory), "dataFactory")) {}

void SaveLoadService::Save() {
    core::GameData& record = _progressService->GameData();
    // Both stamps are set before the record is turned into text, so that the stored copy carries
    // them.
    record.SaveGUI = NewGuid();
    record.SavedDateTime = Date::Now().ToText();
    Preferences::SetString(_fileName, Fields::Of(record).Write().ToJson());
    if (Preferences::Flush()) Log::Warning("Local save success!");
}

void SaveLoadService::Load(const LoadCallback& callback) {
    std::shared_ptr<core::GameData> record = Read();
    if (callback) callback(std::move(record));
}

bool SaveLoadService::HasSaves() const {
    return Preferences::Has(_fileName);
}

std::string SaveLoadService::KeepAside() const {
    return Preferences::KeepUnreadable(_fileName);
}

std::shared_ptr<core::GameData> SaveLoadService::Read() const {
    const std::string text = Preferences::GetString(_fileName);
    if (text.empty()) return nullptr;

    auto record = std::make_shared<core::GameData>();
    try {
        Fields::Of(*record).Read(Value::Parse(text, _fileName), {.lenient = true});
    } catch (const AssetError& error) {
        // `KeepAside` copies the stored text, so it has to run before the key is blanked below.
        Log::Error(fmt::format("the saved game cannot be read and is kept as \"{}\": {}", KeepAside(), error.what()));
        // Kept aside, it is read no more: until the next save, each scene starts afresh as this one does.
        Preferences::SetString(_fileName, "");
        return nullptr;
    }
    // Runs outside the `try`, so an error thrown here reaches the caller of `Load` and does not
    // set the save aside.
    record->CompleteFrom(_dataFactory->GameData());
    return record;
}

}  // namespace sandlark::core
