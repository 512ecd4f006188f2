#pragma once

#include "core/scenes/Scenes.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
}

namespace sandlark::menu_rewards {

/// Keeps a mode's button inactive, under a "coming soon" tag, for as long as the mode has no scene.
class ModeCard final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    core::Scenes _scene = core::Scenes::None;
    Ref<Button> _button;
    Ref<SceneObject> _comingSoon;
};

}  // namespace sandlark::menu_rewards
