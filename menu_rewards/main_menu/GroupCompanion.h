#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::menu_rewards {

/// Shows an object of the world only while a part of the interface shows.
class GroupCompanion final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<CanvasGroup> _group;
    Ref<SceneObject> _companion;
};

}  // namespace sandlark::menu_rewards
