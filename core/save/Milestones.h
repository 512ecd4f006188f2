#pragma once

#include <string>
#include <vector>

namespace sandlark {
class Fields;
}

namespace sandlark::core {

/// A length of play time that is reported once.
struct GameModeTimerData {
    static constexpr const char* HourTimerSuffix = "hr";
    static constexpr const char* MinuteTimerSuffix = "min";
    static constexpr const char* SecondTimerSuffix = "sec";

    GameModeTimerData() = default;
    explicit GameModeTimerData(int timeValue);
    void Describe(Fields& fields);

    /// In seconds.
    int TimeValue = 0;
    /// Such as "2_min".
    std::string TimeString;
    bool IsReached = false;
};

/// How long one mode has been played, and the milestones on the way to an hour.
struct GameModeTimerDataList {
    GameModeTimerDataList();
    void Describe(Fields& fields);

    std::vector<GameModeTimerData> TimerDataList;
    /// Seconds played.
    int LastTimeSaved = 0;
};

/// A score of the flappy mode that is reported once.
struct FlappyPointData {
    FlappyPointData() = default;
    explicit FlappyPointData(int pointsValue);
    void Describe(Fields& fields);

    int PointsValue = 0;
    bool IsReached = false;
    /// Such as "reached_5_points".
    std::string PointsString;
};

/// The score milestones of the flappy mode.
struct FlappyPointsList {
    FlappyPointsList();
    void Describe(Fields& fields);

    std::vector<FlappyPointData> FlappyPointDataList;
};

}  // namespace sandlark::core
