#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::core {
class SceneLoader;
}

namespace sandlark::sandbox_screen {

class ITimeMenu;

/// A home button, which fades a loading panel in and goes to the main menu.
class LoadingWindow : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<core::SceneLoader> sceneLoader);

protected:
    virtual void OnHomeClicked();

    Ref<Button> _home;
    Ref<CanvasGroup> _loadingWindow;

private:
    Ref<core::SceneLoader> _sceneLoader;
};

/// The home button of a screen on which time can be stopped.
class SandboxHomeLoad final : public sandbox_screen::LoadingWindow {
public:
    void Construct(Ref<core::SceneLoader> sceneLoader, Ref<ITimeMenu> timeMenu);
    void Dispose();

    Ref<CanvasGroup> LoadingWindow() const { return _loadingWindow; }

private:
    void OnHomeClicked() override;

    Ref<ITimeMenu> _timeMenu;
};

}  // namespace sandlark::sandbox_screen
