/*
 * Sorts the blocked content of one game mode into all of its entries and those still locked, then
 * unlocks the latter as progress reaches their thresholds. Construct fills both lists and must run
 * first; TryUnlock works on the locked list, and GetUnlockValues reads the full one. Whether
 * something is unlocked is recorded in the sandbox data, not in the lists.
 */
#include "sandbox_screen/unlocks/UnlockConditionsSystem.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/windows/Achievement.h"

namespace sandlark::sandbox_screen {

using namespace core;

void UnlockConditionsSystem::Describe(Fields& fields) {
    FIELDS(_gameMode);
}

void UnlockConditionsSystem::Construct(const ScriptableUnlockConditions* scriptableUnlockConditions,
                                       SandboxData* sandboxData, Ref<IAchievement> achievement,
                                       Ref<ISaveLoadService> saveLoadService) {
    _scriptableUnlockConditions = &Require(scriptableUnlockConditions, "scriptableUnlockConditions");
    _sandboxData = &Require(sandboxData, "sandboxData");
    _achievement = Require(achievement, "achievement");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    // With no mode set both lists stay empty, so TryUnlock returns at once and GetUnlockValues
    // gives 0 and 0.
    if (_gameMode == GameMode::Not_installed) return;

    for (const auto& entry : _scriptableUnlockConditions->BlockedCharacters()) {
        Collect(entry, NameOf(entry.RagdollType()));
    }
    for (const auto& entry : _scriptableUnlockConditions->BlockedItems()) Collect(entry, NameOf(entry.ItemType()));
    _unlockingObjectCount = static_cast<int>(_unlockingObjects.size());
    if (_unlockingObjectCount > 0) _nextRewardLevel = _unlockingObjects.front().ValueToUnlock;
}

void UnlockConditionsSystem::Collect(const BlockedContent& entry, std::string_view label) {
    if (entry.UnlockingGameMode() != _gameMode) return;
    _allObjectsToUnlock.push_back({std::string(label), entry.Name(), entry.Sprite(), entry.ValueToUnlock()});
    if (!_sandboxData->IsUnblocked(label)) _unlockingObjects.push_back(_allObjectsToUnlock.back());
}

void UnlockConditionsSystem::TryUnlock(float value, bool needSave) {
    if (_unlockingObjectCount == 0) return;
    for (const UnlockedObjects& object : _unlockingObjects) {
        // Entries stay in the list once unlocked. A false from Unblock skips the count, the
        // announcement and the save alike.
        if (object.ValueToUnlock > value || !_sandboxData->Unblock(object.Label)) continue;
        --_unlockingObjectCount;
        _achievement->ShowAchievement(object.Sprite, object.AchievementName);
        AnalyticEvents::OnNewRagdollUnlocked(object.Label);
        if (needSave) _saveLoadService->Save();
        _achievementCompleted = true;
    }
}

// The walk takes the thresholds to rise along the list. With 5, 10 and 20, level 3 gives 0 and 5,
// level 12 gives 10 and 20, and level 20 gives 20 for both, as nothing follows the last entry.
void UnlockConditionsSystem::GetUnlockValues(int currentLevel, int& previousValue, int& nextValue) const {
    previousValue = nextValue = 0;
    if (_allObjectsToUnlock.empty()) return;
    const auto valueAt = [this](size_t index) { return static_cast<int>(_allObjectsToUnlock[index].ValueToUnlock); };
    nextValue = valueAt(0);
    for (size_t index = 0; index < _allObjectsToUnlock.size(); ++index) {
        if (_allObjectsToUnlock[index].ValueToUnlock > static_cast<float>(currentLevel)) continue;
        previousValue = valueAt(index);
        if (index + 1 < _allObjectsToUnlock.size()) nextValue = valueAt(index + 1);
    }
}

}  // namespace sandlark::sandbox_screen
