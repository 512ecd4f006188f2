/*
 * Tracks the current level of each mode and chooses what to play once the numbered levels run out.
 * A current number above the maximum means that all are done; a level is then drawn at random and
 * remembered, and finishing it clears the draw so that the next request makes a new one.
 */
#include "core/save/ModeData.h"

#include "core/helpers/SaturatingAdd.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace sandlark::core {

void LevelProgress::OnLevelDone() {
    // At the largest integer the number stays put instead of overflowing.
    CurrentLevelNumber = SaturatingAdd(CurrentLevelNumber, 1);
    RandomizedLevelNumber = 0;
}

void LevelProgress::DecreaseLevel() {
    CurrentLevelNumber = CurrentLevelNumber > 0 ? CurrentLevelNumber - 1 : 1;
}

void ArcadeLevelData::Describe(Fields& fields) {
    FIELDS(MaxLevelNumber, CurrentLevelNumber, RandomizedLevelNumber, GameModeTimerDataList);
}

void ArcadeLevelData::StartIfUnset(int levelCount) {
    if (CurrentLevelNumber > 0) return;
    CurrentLevelNumber = 1;
    MaxLevelNumber = levelCount;
}

int ArcadeLevelData::LevelToPlay(int minRandom, ISaveLoadService& saveLoadService) {
    // With a maximum of 10, level 10 is still played as itself; at 11 the draws begin.
    if (CurrentLevelNumber <= MaxLevelNumber) return CurrentLevelNumber;
    if (RandomizedLevelNumber == 0) {
        RandomizedLevelNumber = Random::Range(minRandom, MaxLevelNumber);
        // Saved at once, so that a restart finds the same draw.
        saveLoadService.Save();
    }
    return RandomizedLevelNumber;
}

// Hides the base method rather than overriding it, so a call through the base type still goes down
// to 0.
void PlatformerData::DecreaseLevel() {
    CurrentLevelNumber = CurrentLevelNumber > 1 ? CurrentLevelNumber - 1 : 1;
}

void FlappyData::Describe(Fields& fields) {
    FIELDS(LastChoosePlayer, BestScore, FlappyPointsList, GameModeTimerDataList);
}

EventLevelData::EventLevelData(int maxLevelNumber) : EventLevelData(1, maxLevelNumber, 0) {}

EventLevelData::EventLevelData(int currentLevelNumber, int maxLevelNumber, int /*randomizedLevelNumber*/)
    : LevelProgress{currentLevelNumber, maxLevelNumber} {
    // Zero passes, as it stands for a mode not yet started.
    if (currentLevelNumber < 0) throw OutOfRangeError("currentLevelNumber");
    if (maxLevelNumber < 0) throw OutOfRangeError("maxLevelNumber");
}

void EventLevelData::Describe(Fields& fields) {
    FIELDS(CurrentLevelNumber, MaxLevelNumber, RandomizedLevelNumber);
}

int EventLevelData::GetLevelIndex() {
    // Also stores the 1, so the record counts as started from here on.
    if (CurrentLevelNumber <= 0) return CurrentLevelNumber = 1;
    if (!IsRandomized()) return CurrentLevelNumber;
    // Catches both no draw, which is 0, and a stored draw beyond the maximum. The new number is
    // only kept in the record; saving it is left to the caller.
    if (RandomizedLevelNumber < 1 || RandomizedLevelNumber > MaxLevelNumber) {
        RandomizedLevelNumber = Random::Range(1, MaxLevelNumber);
    }
    return RandomizedLevelNumber;
}

void DefaultData::Describe(Fields& fields) {
    FIELDS(EventLevelData);
}

}  // namespace sandlark::core
