#pragma once

#include "core/unlocks/UnlockConditions.h"

namespace sandlark::core {
class ISaveLoadService;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class IAchievement;

/// A ragdoll or an item that a mode unlocks.
struct UnlockedObjects {
    /// Its name in `UnblockItems`.
    std::string Label;
    std::string AchievementName;
    sandlark::Sprite Sprite;
    float ValueToUnlock = 0;
};

class IRagdollUnlocker {
public:
    virtual ~IRagdollUnlocker() = default;
    /// Unlocks all that this level number or score has earned.
    virtual void TryUnlock(float value, bool needSave) = 0;
};

/// Unlocks the content that progress in one mode earns, and announces it.
class UnlockConditionsSystem final : public Tracked, public IRagdollUnlocker {
public:
    void Describe(Fields& fields);

    void Construct(const core::ScriptableUnlockConditions* scriptableUnlockConditions, core::SandboxData* sandboxData,
                   Ref<IAchievement> achievement, Ref<core::ISaveLoadService> saveLoadService);

    void TryUnlock(float value, bool needSave) override;
    /// The thresholds on either side of a level; both 0 when the mode unlocks nothing.
    void GetUnlockValues(int currentLevel, int& previousValue, int& nextValue) const;

    /// Whether it has unlocked anything in this scene.
    bool AchievementCompleted() const { return _achievementCompleted; }
    void SetAchievementCompleted(bool completed) { _achievementCompleted = completed; }
    /// The threshold of the first thing that was still locked when it was constructed.
    float NextRewardLevel() const { return _nextRewardLevel; }
    void SetNextRewardLevel(float level) { _nextRewardLevel = level; }

private:
    void Collect(const core::BlockedContent& entry, std::string_view label);

    core::GameMode _gameMode = core::GameMode::Not_installed;

    /// Those that were locked when it was constructed.
    std::vector<UnlockedObjects> _unlockingObjects;
    std::vector<UnlockedObjects> _allObjectsToUnlock;
    const core::ScriptableUnlockConditions* _scriptableUnlockConditions = nullptr;
    core::SandboxData* _sandboxData = nullptr;
    Ref<IAchievement> _achievement;
    Ref<core::ISaveLoadService> _saveLoadService;
    int _unlockingObjectCount = 0;
    bool _achievementCompleted = false;
    float _nextRewardLevel = 0;
};

}  // namespace sandlark::sandbox_screen
