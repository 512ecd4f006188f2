/*
 * Makes a component's life calls. `Refresh` compares the state that is due with `_created` and
 * `_live`, and `Call` logs what a handler throws.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace sandlark {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is kept; the first `Refresh` on an active object reads it.
    if (_created) Refresh();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::WatchPose() {
    auto& watchers = _object->_poseWatchers;
    if (std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
}

void Component::Call(void (Component::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{} of {}", _class->name, _object->Path()));
    }
}

void Component::Refresh() {
    if (!_created && !_ending && _object->IsActive()) {
        // Flags are set before the handlers run, so that a nested `Refresh` does not repeat a
        // call. If `OnCreate` disables the component, `live` below is false and `OnEnable` is
        // skipped.
        _created = true;
        Call(&Component::OnCreate);
    }
    const bool live = _enabled && !_ending && _object->IsActive();
    if (live == _live) return;
    _live = live;
    if (live) Engine::Current().CurrentScene().Enlist(*this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace sandlark
