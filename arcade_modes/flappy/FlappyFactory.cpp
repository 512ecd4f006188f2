#include "arcade_modes/flappy/FlappyFactory.h"

#include <algorithm>

#include "arcade_modes/flappy/FlappyRagdollPresenter.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"

namespace sandlark::arcade_modes::flappy {

FlappyFactory::FlappyFactory(Ref<SceneObject> container)
    : _prefabs(Resources::LoadAll<FlappyRagdollPresenter>("FlappyRagdolls")),
      _container(Require(container, "container")) {
    SetRagdolls();
}

Ref<FlappyRagdollPresenter> FlappyFactory::Create(core::RagdollType type) {
    const auto found = _ragdollPrefabs.find(type);
    if (found == _ragdollPrefabs.end()) {
        Log::Warning("That ragdoll no exhist");
        return nullptr;
    }
    return Instantiate(_container->Position(), found->second);
}

void FlappyFactory::SetRagdolls() {
    for (const core::RagdollType type : ValuesOf<core::RagdollType>()) {
        const auto found = std::ranges::find_if(
            _prefabs, [type](const Ref<FlappyRagdollPresenter>& prefab) { return prefab->Type() == type; });
        if (found != _prefabs.end()) _ragdollPrefabs.emplace(type, *found);
    }
}

}  // namespace sandlark::arcade_modes::flappy
