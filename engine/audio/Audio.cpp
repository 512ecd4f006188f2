/*
 * Forwards the static sound calls to the one `AudioSystem` and builds WAV files in memory. The
 * only state is in that system, so getters read what its mixer uses. Its two levels are set in one
 * call, so each setter here reads the other level and hands it back unchanged.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Errors.h"

namespace sandlark {
namespace {

AudioSystem& Output() {
    return SystemOf<AudioSystem>();
}

void RequireMaster(std::string_view parameter) {
    // The error's text is the argument's name, not the value that was passed.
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

void Audio::Record() {
    Output().Record();
}

const std::vector<int16_t>& Audio::Recording() {
    return Output().Recording();
}

std::string Audio::Wav(std::span<const int16_t> samples, int channels) {
    std::string bytes;
    // Copies the value's first bytes as they lie in memory, which on a little-endian machine are
    // the low ones, as WAV wants.
    const auto put = [&](uint32_t value, size_t size) { bytes.append(reinterpret_cast<const char*>(&value), size); };
    const auto size = static_cast<uint32_t>(samples.size_bytes());
    const auto frameSize = static_cast<uint32_t>(channels * sizeof(int16_t));
    bytes += "RIFF";
    // Counts everything after this field: 8 + 4 + 16 + 8 = 36 bytes of headers, then the samples.
    put(36 + size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of what follows: plain samples, of 16 bits.
    put(1, 2);
    put(channels, 2);
    put(SampleRate, 4);
    // Bytes a second: stereo has 4-byte frames, so 176400.
    put(SampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    bytes += "data";
    put(size, 4);
    bytes.append(reinterpret_cast<const char*>(samples.data()), size);
    return bytes;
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
