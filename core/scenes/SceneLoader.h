#pragma once

#include "core/scenes/Scenes.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace sandlark::core {

/// Switches scenes after a short real-time wait, so that a loading panel can fade in first.
class SceneLoader final : public Tracked {
public:
    static constexpr float WaitTime = 0.3f;

    explicit SceneLoader(ICoroutine& host) : _host(host) {}

    /// Calls `onStarted` before it returns.
    void Load(Scenes scene, Action onStarted);

private:
    static Routine LoadScene(Scenes scene, Action onStarted);

    ICoroutine& _host;
};

}  // namespace sandlark::core
