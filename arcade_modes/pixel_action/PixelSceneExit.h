#pragma once

#include <optional>

#include "core/scenes/SceneLoader.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

/// The way in and out of the phase: the loading panel fades away as it opens, and the home button or Escape goes
/// back to the main menu behind it.
class PixelSceneExit final : public Component {
public:
    void Describe(Fields& fields) override;

    void GoHome();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Button> _homeButton;
    Ref<CanvasGroup> _loadingWindow;

    std::optional<core::SceneLoader> _sceneLoader;
    bool _leaving = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
