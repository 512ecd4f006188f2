/*
 * Builds the fixed lists of play-time and score milestones, each with a text label made from its
 * number and a flag that starts unset. The labels are stored beside the numbers as fields of their
 * own.
 */
#include "core/save/Milestones.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"

namespace sandlark::core {

// Whole-number division drops the remainder: 45 gives "45_sec", 90 gives "1_min" and 3600 gives
// "1_hr".
GameModeTimerData::GameModeTimerData(int timeValue) : TimeValue(timeValue) {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    if (timeValue < Minute) {
        TimeString = fmt::format("{}_{}", timeValue, SecondTimerSuffix);
    } else if (timeValue < Hour) {
        TimeString = fmt::format("{}_{}", timeValue / Minute, MinuteTimerSuffix);
    } else {
        TimeString = fmt::format("{}_{}", timeValue / Hour, HourTimerSuffix);
    }
}

void GameModeTimerData::Describe(Fields& fields) {
    FIELDS(TimeValue, TimeString, IsReached);
}

GameModeTimerDataList::GameModeTimerDataList() {
    // From 60 up to 1800 these are whole minutes, so no label here loses a remainder and no two
    // are alike.
    for (const int seconds : {15, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 900, 1800, 3600}) {
        TimerDataList.emplace_back(seconds);
    }
}

void GameModeTimerDataList::Describe(Fields& fields) {
    FIELDS(TimerDataList, LastTimeSaved);
}

FlappyPointData::FlappyPointData(int pointsValue)
    : PointsValue(pointsValue), PointsString(fmt::format("reached_{}_points", pointsValue)) {
    // Zero is refused along with negatives; throwing here means no such milestone comes to exist.
    if (pointsValue <= 0) throw OutOfRangeError("pointsValue");
}

void FlappyPointData::Describe(Fields& fields) {
    FIELDS(PointsValue, IsReached, PointsString);
}

FlappyPointsList::FlappyPointsList() {
    for (const int points : {5, 10, 15, 20, 30, 40, 50}) FlappyPointDataList.emplace_back(points);
}

void FlappyPointsList::Describe(Fields& fields) {
    FIELDS(FlappyPointDataList);
}

}  // namespace sandlark::core
