#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
class ISoundMaster;
struct SandboxData;
struct SoundData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class IItemsMenu;

class ISettingWindow {
public:
    virtual ~ISettingWindow() = default;

    /// Hides it at once, without saving.
    virtual void Close() = 0;
};

/// What both settings windows are: the version, a mute button and a volume slider. The sound settings change in the
/// record as the player goes, and the continue button saves them.
class SettingWindowBase : public Component, public ISettingWindow {
public:
    /// What unmuting restores when no earlier volume is known.
    static constexpr float StandartVolumeValue = 0.75f;

    void Describe(Fields& fields) override;

    void Dispose();
    void Close() override;

protected:
    /// Binds the controls and applies the saved sound settings.
    void Bind(Ref<core::ISoundMaster> soundMaster, core::SoundData& soundData,
              Ref<core::ISaveLoadService> saveLoadService);

    Ref<CanvasGroup> _canvas;
    float _prewiouseVolumeValue = 0;

private:
    virtual void OnOpened() = 0;
    virtual void FadeOut() = 0;

    void OnOpenClicked();
    void OnContinueClicked();
    void OnSoundClicked();
    void OnVolumeChanged(float value);
    void SwitchSound(bool isOn);

    Ref<Button> _open;
    Ref<Button> _continue;
    Ref<Text> _versionNumber;
    Ref<Slider> _sliderSound;
    Ref<Button> _sound;
    Ref<Image> _onImage;
    Ref<Image> _offImage;

    bool _isSoundOn = true;
    Ref<core::ISoundMaster> _soundMaster;
    core::SoundData* _soundData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
};

/// The settings of a screen with the sandbox's side-bar. Opening them hides the window of an unfinished tutorial.
class SettingWindow final : public SettingWindowBase {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IItemsMenu> itemsMenu, Ref<core::ISoundMaster> soundMaster,
                   Ref<core::IProgressService> progressService, Ref<core::ISaveLoadService> saveLoadService);

private:
    void OnOpened() override;
    void FadeOut() override;

    /// None on a screen without a tutorial.
    Ref<CanvasGroup> _tutorWindow;

    const core::SandboxData* _sandboxData = nullptr;
};

/// The settings of the other modes.
class MiniGameSettingWindow final : public SettingWindowBase {
public:
    void Construct(Ref<core::ISoundMaster> soundMaster, core::SoundData* soundData,
                   Ref<core::ISaveLoadService> saveLoadService);

private:
    void OnOpened() override;
    void FadeOut() override;
};

}  // namespace sandlark::sandbox_screen
