/*
 * Takes components through start, ticks and destruction. `Enlist` puts them on the lists that
 * `RunStarts` and `RunTick` work through, and each tick first runs the starts still due. `Doom`
 * only records what is to go; `DestroyDoomed` later calls the end handlers and then frees it. The
 * lists hold `Ref`s, so an entry whose component is gone reads as null and is skipped.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Log.h"

namespace sandlark {

Scene::Scene() : _root(new SceneObject("")) {
    _root->_isRoot = _root->_active = true;
}

void Scene::Enlist(Component& component) {
    if (!component._started) _starting.emplace_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // `_listed` keeps a component from being listed, and so called, twice for the same tick.
        if (component._wantsTick[tick] && !std::exchange(component._listed[tick], true)) {
            _ticking[tick].emplace_back(component);
        }
    }
}

void Scene::Doom(SceneObject& object) {
    if (!object.IsWithin(*_root) || &object == _root.get()) throw ArgumentError("object");
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void Scene::Doom(Component& component) {
    _doomedComponents.emplace_back(component);
}

void Scene::RunStarts() {
    // The size is read anew each time, so components enlisted by an `OnStart` are started in this
    // same pass.
    for (size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index].Get();
        if (component && component->_live && !std::exchange(component->_started, true)) {
            component->Call(&Component::OnStart);
        }
    }
    _starting.clear();
}

void Scene::RunTick(Component::Tick tick, void (Component::*handler)()) {
    RunStarts();
    std::vector<Ref<Component>>& list = _ticking[tick];
    // Here the count is fixed: a component listed by a handler gets its first call in the next run
    // of this tick.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        Component* component = list[index].Get();
        if (component && component->_live && component->_started) component->Call(handler);
    }
    std::erase_if(list, [tick](Ref<Component> component) {
        // The assignment is intended: it clears `_listed` for a component that is dropped, so that
        // `Enlist` can add it again.
        return !component || !(component->_listed[tick] = component->_live && component->_wantsTick[tick]);
    });
}

void Scene::AnnounceFocus(bool hasFocus) {
    for (const Ref<Component>& component : _root->GetComponentsInChildren<Component>()) {
        if (component->_live) Guarded(component->Class().name, [&] { component->OnFocusChanged(hasFocus); });
    }
}

void Scene::End(const std::vector<Component*>& components) {
    // Separate passes, so that all are marked and refreshed before the first `OnDestroy` runs.
    for (Component* component : components) component->_ending = true;
    for (Component* component : components) component->Refresh();
    for (Component* component : components) {
        // A component doomed both by itself and with its object may be in the list twice. The
        // exchange gives it one `OnDestroy`, and none if it was never created.
        if (std::exchange(component->_created, false)) component->Call(&Component::OnDestroy);
    }
}

void Scene::DestroyDoomed() {
    // Handlers may doom more, or move objects in and out of a doomed tree: go on until all within it has ended.
    std::vector<Component*> ending;
    do {
        ending.clear();
        const auto add = [&](Component& component) {
            if (!component._ending) ending.push_back(&component);
        };
        for (const Ref<Component>& component : _doomedComponents) add(*component);
        for (const Ref<SceneObject>& doomed : _doomedObjects) {
            doomed->ForEach([&](SceneObject& object) {
                for (const auto& component : object._components) add(*component);
            });
        }
        End(ending);
    } while (!ending.empty());

    // The list is emptied before the loop, so anything doomed by a destructor goes into a fresh
    // one.
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
        // Null for a component that was doomed twice and freed by the earlier entry.
        Component* component = doomed.Get();
        if (!component) continue;
        SceneObject& object = component->Object();
        component->Expire();
        // `_poseWatchers` holds plain pointers, so the component must leave it before it is freed.
        std::erase(object._poseWatchers, component);
        std::erase_if(object._components, [&](const auto& own) { return own.get() == component; });
    }

    std::vector<std::unique_ptr<SceneObject>> freed;
    for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
        // An object inside a tree detached earlier in this loop has expired with it and is freed
        // as part of that tree.
        if (!doomed) continue;
        freed.push_back(doomed->Detach());
        // The trees are freed only when `freed` goes out of scope, so references to all of them
        // read as none before the first destructor runs.
        freed.back()->ForEach([](SceneObject& object) {
            object.Expire();
            for (const auto& component : object._components) component->Expire();
        });
    }
}

void Scene::Clear() {
    // An `OnDestroy` may add new top-level objects, so this repeats until none are left.
    while (!_root->_children.empty()) {
        for (const auto& object : _root->_children) Doom(*object);
        DestroyDoomed();
    }
}

}  // namespace sandlark
