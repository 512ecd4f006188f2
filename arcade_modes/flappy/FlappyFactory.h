#pragma once

#include <map>
#include <vector>

#include "core/entities/ContentTypes.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::arcade_modes::flappy {

class FlappyRagdollPresenter;

/// Makes the chosen ragdoll of the run.
class IFlappyFactory {
public:
    virtual ~IFlappyFactory() = default;

    /// None, with a log line, for a kind that has no template.
    virtual Ref<FlappyRagdollPresenter> Create(core::RagdollType type) = 0;
};

/// Makes the ragdolls from the templates of `FlappyRagdolls`, the first of each kind, under its container and at its
/// place.
class FlappyFactory final : public Tracked, public IFlappyFactory {
public:
    explicit FlappyFactory(Ref<SceneObject> container);

    Ref<FlappyRagdollPresenter> Create(core::RagdollType type) override;

private:
    void SetRagdolls();
    /// A copy of the template at a point, unturned.
    template <class T>
    Ref<T> Instantiate(Vec2 position, Ref<T> original) const {
        return sandlark::Instantiate(original, position, 0, _container);
    }

    std::map<core::RagdollType, Ref<FlappyRagdollPresenter>> _ragdollPrefabs;
    std::vector<Ref<FlappyRagdollPresenter>> _prefabs;
    Ref<SceneObject> _container;
};

}  // namespace sandlark::arcade_modes::flappy
