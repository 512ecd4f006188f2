/*
 * Runs an endless coroutine that measures the screen at each tick and scales the panel down when
 * the screen is too wide. It goes on until StopResize is called.
 */
#include "sandbox_screen/daily_reward/WindowResize.h"

#include "engine/scene/Device.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::sandbox_screen {

WindowResize::WindowResize(Ref<ICoroutine> coroutine, Ref<SceneObject> transformToResize)
    : _coroutine(Require(coroutine, "coroutine")),
      _transformToResize(Require(transformToResize, "transformToResize")) {}

void WindowResize::StartResize() {
    _routine = _coroutine->StartCoroutine(Resize());
}

Routine WindowResize::Resize() {
    while (true) {
        const Vec2 screen = Device::ScreenSize();
        // A 3000 by 1000 screen gives 2.6 * 1000 / 3000, about 0.87, and the panel shrinks; 1920
        // by 1080 gives about 1.46 and changes nothing.
        const float scale = DefaultRatio * screen.y / screen.x;
        if (scale <= 1) _transformToResize->SetLocalScale({scale, scale});
        co_await RealSeconds(TickTime);
    }
}

}  // namespace sandlark::sandbox_screen
