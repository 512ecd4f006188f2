/*
 * Keeps three running totals of seconds, loaded from Preferences at the start. Each frame feeds
 * the overall total and the one of the current mode to Step, which saves and reports a total
 * whenever its own timer fills a step. Time short of a full step is held in memory alone and is
 * lost when the phase closes.
 */
#include "arcade_modes/pixel_action/PlaytimeMetric.h"

#include "core/helpers/SaturatingAdd.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace sandlark::arcade_modes::pixel_action {
namespace {

constexpr const char* AllKey = "AllPlaytimeMetric";
constexpr const char* ActionKey = "ActionPlaytimeMetric";
constexpr const char* SandboxKey = "SandboxPlaytimeMetric";

}  // namespace

void ModePlaytimeEvent::Describe(Fields& fields) {
    FIELDS(mode, playtime_seconds);
}

void PlaytimeMetric::Describe(Fields& fields) {
    FIELDS(_analytics);
}

void PlaytimeMetric::OnStart() {
    _currentTimeAll = Preferences::GetInt(AllKey);
    _currentTimeAction = Preferences::GetInt(ActionKey);
    _currentTimeSandbox = Preferences::GetInt(SandboxKey);
    _currentMode = Action;
}

void PlaytimeMetric::OnUpdate() {
    const float delta = Time::Delta();
    Step(_currentTimeAll, _timerAll, delta, AllKey, All);
    // A mode that is neither of the two names adds to the overall total alone.
    if (_currentMode == Action) {
        Step(_currentTimeAction, _timerAction, delta, ActionKey, Action);
    } else if (_currentMode == Sandbox) {
        Step(_currentTimeSandbox, _timerSandbox, delta, SandboxKey, Sandbox);
    }
}

void PlaytimeMetric::Step(int& counter, float& timer, float delta, const char* key, const char* mode) {
    timer += delta;
    // The step depends on the total so far: at 170 it is 10, which leads to 180, and from there it
    // is 30 until 540, then 60.
    const int step = counter >= 540 ? 60 : counter >= 180 ? 30 : 10;
    if (timer < static_cast<float>(step)) return;
    // What the step leaves over is dropped, so a long frame counts as one step.
    counter = core::SaturatingAdd(counter, step);
    timer = 0;
    Preferences::SetInt(key, counter);
    // The report carries the whole total, not the step just added.
    ModePlaytimeEvent report{.mode = mode, .playtime_seconds = counter};
    Platform::Analytics().ReportEvent(EventName, Fields::Of(report).Write().ToJson());
}

}  // namespace sandlark::arcade_modes::pixel_action
