#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class SceneLoader;
}

namespace sandlark::sandbox_screen {

class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual bool IsShowed() const = 0;
    /// `discription` is the key of a phrase, or else the text itself.
    virtual void ShowAchievement(const Sprite& sprite, const std::string& discription) = 0;
};

/// Shows for a few seconds what a mode has just unlocked, and offers the way to the sandbox.
class Achievement final : public Component, public IAchievement {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::SceneLoader> sceneLoader);
    void Dispose();

    bool IsShowed() const override { return _isShowed; }
    void ShowAchievement(const Sprite& sprite, const std::string& discription) override;
    void HideImmieditely();
    /// Only notes that it is gone.
    void Hide() { _isShowed = false; }

private:
    /// Seconds of the fade-out.
    static constexpr float _showWindowTime = 0.3f;

    void LoadSandbox();

    Ref<Image> _unlockedImage;
    Ref<Text> _unlockedtext;
    Ref<Button> _sandboxModeButton;
    /// Seconds that it stays.
    float _showDelay = 3;
    Ref<CanvasGroup> _achievementWindow;
    Ref<CanvasGroup> _loadingWindow;
    std::vector<Ref<Button>> _disablingButtons;

    Ref<core::SceneLoader> _sceneLoader;
    bool _isShowed = false;
};

}  // namespace sandlark::sandbox_screen
