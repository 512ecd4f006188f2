#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark::sandbox_screen {

/// Calls back at once and then every second of real time. It has a scene object to itself.
class BlockedButtonTimer final : public Component {
public:
    static constexpr float OneSecond = 1;

    /// It ends without having been stopped, as when its scene closes.
    Event<> Interrupted;

    void StartTimer(Action updateCallback);
    /// Destroys its object.
    void StopTimer();

private:
    void OnDisable() override { Interrupted.Raise(); }
    Routine Count();

    Action _updateCallback;
    Coroutine _routine;
};

}  // namespace sandlark::sandbox_screen
