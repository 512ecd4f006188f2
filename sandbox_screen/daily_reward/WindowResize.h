#pragma once

#include "engine/scene/Routine.h"

namespace sandlark {
class SceneObject;
}

namespace sandlark::sandbox_screen {

/// Keeps shrinking a panel to suit a very wide screen.
class WindowResize final : public Tracked {
public:
    /// Seconds of real time between two looks at the screen.
    static constexpr float TickTime = 0.1f;
    /// Width over height; on a narrower screen the scale is left as it is.
    static constexpr float DefaultRatio = 2.6f;

    WindowResize(Ref<ICoroutine> coroutine, Ref<SceneObject> transformToResize);

    void StartResize();
    void StopResize() { _routine.Stop(); }

private:
    Routine Resize();

    Ref<ICoroutine> _coroutine;
    Ref<SceneObject> _transformToResize;
    Coroutine _routine;
};

}  // namespace sandlark::sandbox_screen
