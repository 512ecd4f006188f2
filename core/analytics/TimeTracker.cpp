/*
 * Adds up focused seconds and reports each full minute; the total is read from the preferences on
 * enabling and written back when the focus changes or the component is disabled.
 */
#include "core/analytics/TimeTracker.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/SaturatingAdd.h"
#include "engine/scene/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace sandlark::core {

void TimeTracker::OnEnable() {
    _spentTime = Preferences::GetInt(PlayTime, _spentTime);
}

void TimeTracker::OnUpdate() {
    if (!Device::HasFocus()) return;
    _seconds += Time::RealDelta();
    if (_seconds < Minute) return;
    _seconds = 0;
    _spentTime = SaturatingAdd(_spentTime, 1);
    AnalyticEvents::SendGameEvent("time_spent_min", std::to_string(_spentTime));
}

void TimeTracker::OnFocusChanged(bool /*hasFocus*/) {
    // Before the total has been read, storing would put the initial 0 over the saved minutes.
    if (IsLive()) Store();
}

void TimeTracker::Store() const {
    Preferences::SetInt(PlayTime, _spentTime);
}

}  // namespace sandlark::core
