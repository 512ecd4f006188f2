#pragma once

#include <optional>

#include "core/save/Milestones.h"

namespace sandlark::core {

class ISaveLoadService;

/// How far the player has come in a mode of numbered levels.
struct LevelProgress {
    void OnLevelDone();
    /// Goes down to 0, which the modes read as the first level.
    void DecreaseLevel();

    /// The level to play next, counted from 1.
    int CurrentLevelNumber = 0;
    int MaxLevelNumber = 0;
    /// The level drawn for replay once all are done; 0 for none.
    int RandomizedLevelNumber = 0;
};

/// The progress in an arcade mode of numbered levels.
struct ArcadeLevelData : LevelProgress {
    void Describe(Fields& fields);
    /// A record that has not started the mode, or whose level lies below the first, starts at the first of the
    /// mode's `levelCount` levels.
    void StartIfUnset(int levelCount);
    /// The level to play: the current one until every level is done, then a replay, kept until it is won. A new
    /// replay is drawn from `minRandom` up to the last level, which is left out, and saved at once.
    int LevelToPlay(int minRandom, ISaveLoadService& saveLoadService);

    std::optional<core::GameModeTimerDataList> GameModeTimerDataList;
};

/// The progress in the slingshot mode.
using AngryData = ArcadeLevelData;

/// The progress in the platformer.
struct PlatformerData : ArcadeLevelData {
    /// Stops at level 1.
    void DecreaseLevel();
};

/// The progress in the flappy mode.
struct FlappyData {
    void Describe(Fields& fields);

    int LastChoosePlayer = 0;
    int BestScore = 0;
    std::optional<core::FlappyPointsList> FlappyPointsList;
    std::optional<core::GameModeTimerDataList> GameModeTimerDataList;
};

/// The level numbers of an event mode, whose levels repeat at random once all are done.
struct EventLevelData : LevelProgress {
    EventLevelData() = default;
    explicit EventLevelData(int maxLevelNumber);
    /// Starts with no level drawn, whatever the last argument is.
    EventLevelData(int currentLevelNumber, int maxLevelNumber, int randomizedLevelNumber);
    void Describe(Fields& fields);

    /// The number of the level to play. A level that it draws is kept until that level is done.
    int GetLevelIndex();
    bool IsRandomized() const { return CurrentLevelNumber > MaxLevelNumber; }
};

/// The progress in an event mode.
struct DefaultData {
    void Describe(Fields& fields);

    /// 0 until the mode has been set up.
    int CurrentLevelNumber() const { return EventLevelData ? EventLevelData->CurrentLevelNumber : 0; }

    std::optional<core::EventLevelData> EventLevelData;
};

using ShootData = DefaultData;
using DestroyData = DefaultData;
using ArcherData = DefaultData;
using RescueRagdollData = DefaultData;
using HalloweenData = DefaultData;
using ThrowSpearData = DefaultData;

}  // namespace sandlark::core
