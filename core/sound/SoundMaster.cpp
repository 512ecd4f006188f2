/*
 * Plays effects by type and turns volumes into decibels for the mixer's master parameter. The
 * slider path sets it at once, while the saved and default volumes go through a coroutine.
 */
#include "core/sound/SoundMaster.h"

#include "core/save/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

namespace sandlark::core {

void SoundPresenter::Describe(Fields& fields) {
    FIELDS(_type, _audioSource);
}

void SoundPresenter::Play() {
    _audioSource->Play();
}

void SoundMaster::Describe(Fields& fields) {
    FIELDS(_sounds);
}

void SoundMaster::Construct(const SoundData& soundData) {
    SetSavedValue(soundData.SoundValue);
}

void SoundMaster::OnValueChanged(float value) {
    AudioMixer::SetFloat(Master, ToDecibels(value));
}

void SoundMaster::SetSavedValue(float value) {
    StartCoroutine(SetMasterNextFrame(ToDecibels(value)));
}

void SoundMaster::SetDefaultValue() {
    StartCoroutine(SetMasterNextFrame(DefaultValueDb));
}

void SoundMaster::Play(SoundType type) {
    if (!_canPlay) return;
    // The first presenter of the type wins; later ones with the same type stay silent.
    for (const Ref<SoundPresenter>& sound : _sounds) {
        if (sound->Type() == type) return sound->Play();
    }
}

// Linear in decibels: 0 gives -80, 0.75 gives -20 and 1 gives 0. Values outside are clamped.
float SoundMaster::ToDecibels(float volume) {
    return Lerp(MinValueDb, MaxValueDb, Clamp01(volume));
}

Routine SoundMaster::SetMasterNextFrame(float decibels) {
    co_await NextFrame();
    AudioMixer::SetFloat(Master, decibels);
}

}  // namespace sandlark::core
