/*
 * Drives a callback from a coroutine that looks at `Enabled` before each call.
 */
#include "sandbox_screen/buttons/BlockedButtonTimer.h"

#include "engine/scene/SceneObject.h"

namespace sandlark::sandbox_screen {

void BlockedButtonTimer::StartTimer(Action updateCallback) {
    _updateCallback = Require(std::move(updateCallback), "updateCallback");
    _routine = StartCoroutine(Count());
}

void BlockedButtonTimer::StopTimer() {
    _routine.Stop();
    // Cleared before the object goes, or `OnDisable` would report a wanted stop as an
    // interruption.
    Interrupted.Clear();
    Destroy(Object());
}

Routine BlockedButtonTimer::Count() {
    while (Enabled()) {
        _updateCallback();
        co_await RealSeconds(OneSecond);
    }
}

}  // namespace sandlark::sandbox_screen
