#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Errors.h"

namespace sandlark {
namespace {

AudioSystem& Output() {
    return SystemOf<AudioSystem>();
}

void RequireMaster(std::string_view parameter) {
    if (parameter != "Master") throw ArgumentError("parameter");
}

}  // namespace

bool Audio::OpenDevice() {
    return Output().OpenDevice();
}

float Audio::ListenerVolume() {
    return Output().ListenerVolume();
}

void Audio::SetListenerVolume(float volume) {
    Output().SetLevels(Output().MasterDb(), volume);
}

int Audio::PlayCount(std::string_view clip) {
    const AudioClip* loaded = Output().FindLoaded(clip);
    return loaded ? loaded->playCount : 0;
}

float AudioMixer::GetFloat(std::string_view parameter) {
    RequireMaster(parameter);
    return Output().MasterDb();
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    RequireMaster(parameter);
    Output().SetLevels(decibels, Output().ListenerVolume());
}

}  // namespace sandlark
