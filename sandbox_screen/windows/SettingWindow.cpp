/*
 * Runs the settings windows: opening, closing, and a sound button and volume slider that are kept
 * in step. The base class does the shared work, and each window's `Construct` checks its arguments
 * and calls `Bind`. The windows differ in what they do once opened and in how they fade out.
 * Changes go straight into the sound record, and the continue button has them saved.
 */
#include "sandbox_screen/windows/SettingWindow.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "core/save/RequireRecord.h"
#include "core/save/SaveLoadService.h"
#include "core/sound/ISoundMaster.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

using namespace core;

void SettingWindowBase::Describe(Fields& fields) {
    FIELDS(_open, _continue, _canvas, _versionNumber, _sliderSound, _sound, _onImage, _offImage);
}

void SettingWindowBase::Bind(Ref<ISoundMaster> soundMaster, SoundData& soundData,
                             Ref<ISaveLoadService> saveLoadService) {
    _soundMaster = soundMaster;
    // Kept as a pointer and written to on each change, so the record must outlive the window.
    _soundData = &soundData;
    _saveLoadService = Require(saveLoadService, "saveLoadService");

    _open->Clicked.Add(this, &SettingWindowBase::OnOpenClicked);
    _sound->Clicked.Add(this, &SettingWindowBase::OnSoundClicked);
    _continue->Clicked.Add(this, &SettingWindowBase::OnContinueClicked);
    _versionNumber->SetText(SANDLARK_VERSION);
    _sliderSound->ValueChanged.Add(this, &SettingWindowBase::OnVolumeChanged);
    _sliderSound->SetValue(soundData.SoundValue);

    SwitchSound(soundData.SoundEnabled);
    _soundMaster->SetSavedValue(soundData.SoundValue);
}

void SettingWindowBase::Dispose() {
    for (const Ref<Button>& button : {_open, _sound, _continue}) button->Clicked.Remove(this);
    _sliderSound->ValueChanged.Remove(this);
}

// Unlike the continue button, this hides the window without saving; changes stay in the record
// until the next save.
void SettingWindowBase::Close() {
    ExtentionsCanvases::DisableGroupImmieditely(_canvas);
}

void SettingWindowBase::OnOpenClicked() {
    ExtentionsCanvases::EnableGroup(_canvas);
    OnOpened();
}

void SettingWindowBase::OnContinueClicked() {
    FadeOut();
    _saveLoadService->Save();
}

void SettingWindowBase::OnSoundClicked() {
    // Switched before the slider moves, so that `OnVolumeChanged` finds the switch already
    // matching the new value and does not flip it again.
    SwitchSound(!_isSoundOn);
    if (_isSoundOn) {
        // A remembered volume of 0 would leave the sound on but silent, so the standard volume
        // takes its place.
        _sliderSound->SetValue(_prewiouseVolumeValue == 0 ? StandartVolumeValue : _prewiouseVolumeValue);
    } else {
        // Read before the slider goes to 0. Muting at 0.6 remembers 0.6, and the next click brings
        // it back.
        _prewiouseVolumeValue = _sliderSound->Value();
        _sliderSound->SetValue(0);
    }
}

void SettingWindowBase::OnVolumeChanged(float value) {
    _soundData->SoundValue = value;
    _soundMaster->OnValueChanged(value);
    // The slider works the switch too: dragging from 0.4 to 0 turns the sound off, and from 0 to
    // 0.1 turns it on. Moves between audible values leave the switch alone.
    if (const bool isAudible = value > 0; isAudible != _isSoundOn) SwitchSound(isAudible);
}

void SettingWindowBase::SwitchSound(bool isOn) {
    _isSoundOn = isOn;
    _onImage->Object().SetActive(isOn);
    _offImage->Object().SetActive(!isOn);
    _soundMaster->OnSwitchSound(isOn);
    _soundData->SoundEnabled = isOn;
}

void SettingWindow::Describe(Fields& fields) {
    SettingWindowBase::Describe(fields);
    FIELDS(_tutorWindow);
}

void SettingWindow::Construct(Ref<IItemsMenu> itemsMenu, Ref<ISoundMaster> soundMaster,
                              Ref<IProgressService> progressService, Ref<ISaveLoadService> saveLoadService) {
    Require(itemsMenu, "itemsMenu");
    Require(soundMaster, "soundMaster");
    GameData& record = progressService->GameData();
    _sandboxData = &RequireRecord(record.SandboxData, "SandboxData");
    SoundData& soundData = RequireRecord(record.SoundData, "SoundData");
    Bind(soundMaster, soundData, saveLoadService);
    // Lets the first unmuting go back to the saved volume, even if nothing has been muted in this
    // session.
    _prewiouseVolumeValue = soundData.SoundValue;
}

void SettingWindow::OnOpened() {
    // Opening is reported only once the tutorial is done. Before that it hides the tutorial's
    // window instead, if one is set.
    if (_sandboxData->TutorialDone) {
        AnalyticEvents::OnOpenSettingsMenu();
    } else if (_tutorWindow) {
        ExtentionsCanvases::DisableGroup(_tutorWindow);
    }
}

void SettingWindow::FadeOut() {
    ExtentionsCanvases::DisableGroup(_canvas);
}

void MiniGameSettingWindow::Construct(Ref<ISoundMaster> soundMaster, SoundData* soundData,
                                      Ref<ISaveLoadService> saveLoadService) {
    Require(soundMaster, "soundMaster");
    Bind(soundMaster, Require(soundData, "soundData"), saveLoadService);
}

void MiniGameSettingWindow::OnOpened() {
    AnalyticEvents::OnOpenSettingsMenu();
}

void MiniGameSettingWindow::FadeOut() {
    ExtentionsCanvases::DisableGroupInteractPast(_canvas);
}

}  // namespace sandlark::sandbox_screen
