/*
 * Runs the callback, the wait and the scene load in order as one coroutine on the host, which must
 * outlive this loader's use.
 */
#include "core/scenes/SceneLoader.h"

#include "engine/scene/SceneManager.h"

namespace sandlark::core {

void SceneLoader::Load(Scenes scene, Action onStarted) {
    _host.StartCoroutine(LoadScene(scene, Require(std::move(onStarted), "onStarted")));
}

Routine SceneLoader::LoadScene(Scenes scene, Action onStarted) {
    onStarted();
    co_await RealSeconds(WaitTime);
    co_await SceneManager::LoadAsync(NameOf(scene));
}

}  // namespace sandlark::core
