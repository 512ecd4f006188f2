#pragma once

#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

/// The body of the report "mode_playtime".
struct ModePlaytimeEvent {
    std::string mode;
    int playtime_seconds = 0;

    void Describe(Fields& fields);
};

/// A place for reports that sends nothing.
class AnalyticsStub final : public Component {
public:
    void ReportEvent(std::string_view /*text*/) {}
    void ReportPlaytime(std::string_view /*text*/) {}
};

/// Counts the seconds played in the phase in all, in the character and in building, in steps that grow from 10 s to
/// 30 s past 3 minutes and to 60 s past 9, and stores and reports each step.
class PlaytimeMetric final : public Component {
public:
    static constexpr const char* Action = "Action";
    static constexpr const char* Sandbox = "Sandbox";
    static constexpr const char* All = "All";
    static constexpr const char* EventName = "mode_playtime";

    void Describe(Fields& fields) override;

    /// "Action" or "Sandbox": which of the two counts from now on.
    void ChangedMode(std::string_view mode) { _currentMode = mode; }
    const std::string& CurrentMode() const { return _currentMode; }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Adds `delta` to the timer and, once it makes a step, the step to the counter.
    static void Step(int& counter, float& timer, float delta, const char* key, const char* mode);

    Ref<AnalyticsStub> _analytics;

    int _currentTimeAll = 0;
    int _currentTimeAction = 0;
    int _currentTimeSandbox = 0;
    float _timerAll = 0;
    float _timerAction = 0;
    float _timerSandbox = 0;
    std::string _currentMode = Action;
};

}  // namespace sandlark::arcade_modes::pixel_action
