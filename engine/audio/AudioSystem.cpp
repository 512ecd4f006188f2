/*
 * Decodes WAV files into mono float clips and mixes the playing voices into 16-bit stereo. `Mix`
 * is driven either by SDL's callback, on the device's thread, or by `LateFrame` while recording.
 * Calls from sources edit the shared voices and levels under `DeviceLock`, which SDL also holds
 * during its callback. Voices only borrow the samples of clips, so a clip must stay in place and
 * unchanged while it plays.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

// 14 dB: at the default setting one sound peaks near -8 dBFS, and louder settings lean on the limiter.
constexpr float MakeUpGain = 5;
// `Limit` stays below this, so a mixed sample is at most about 31129 and fits in 16 bits.
constexpr float Ceiling = 0.95f;
// The limiter lets go over about a tenth of a second.
constexpr float PeakDecay = 1 - 10.f / Audio::SampleRate;
// A floor for the limiter's peak, which is a divisor and would otherwise be 0 in silence.
constexpr float Inaudible = 1e-6f;
// 5 ms.
constexpr size_t ReleaseFrames = Audio::SampleRate / 200;
// A source that is started again sooner than this goes on instead: one started every frame would only buzz.
constexpr size_t MinRestartFrames = Audio::SampleRate / 15;

/// Holds the mixing thread off; does nothing without a device.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) {
        if (_device) SDL_LockAudioDevice(_device);
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    ~DeviceLock() {
        if (_device) SDL_UnlockAudioDevice(_device);
    }

private:
    SDL_AudioDeviceID _device;
};

/// Empty when the bytes are no sound.
std::vector<float> Decode(const std::string& wav) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the reader, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &bytes, &size))
        return {};
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);

    SDL_AudioCVT converter;
    if (size == 0 ||
        SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, Audio::SampleRate) < 0) {
        return {};
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate stage. The
    // extra float makes up for the division rounding down: 3 bytes with a multiplier of 2 need 6
    // bytes and get two floats.
    std::vector<float> samples(size_t{size} * converter.len_mult / sizeof(float) + 1);
    std::memcpy(samples.data(), bytes, size);
    converter.buf = reinterpret_cast<Uint8*>(samples.data());
    converter.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&converter) < 0) return {};
    // `len_cvt` is the converted length in bytes; this cuts off the spare room.
    samples.resize(converter.len_cvt / sizeof(float));
    return samples;
}

}  // namespace

float Limiter::Limit(float sample) {
    _samples[_next] = sample;
    const float loudest = std::abs(*std::ranges::max_element(_samples, {}, [](float x) { return std::abs(x); }));
    // Rises at once with a louder sample but sinks only by `PeakDecay` a call, so the gain does
    // not flutter between the crests of a wave.
    _peak = std::max({loudest, _peak * PeakDecay, Inaudible});
    // Soft: a mix well below the ceiling is hardly touched.
    _gains[_next] = Ceiling * std::tanh(_peak / Ceiling) / _peak;
    // Each gain of the last `Lookahead` is no greater than the one that the oldest sample needs.
    const float gain = std::accumulate(_gains.begin(), _gains.end(), 0.f) / Lookahead;
    _next = (_next + 1) % Lookahead;
    // After the step, `_next` is the oldest slot, which the next call overwrites. All 64 averaged
    // gains were worked out while this sample was in the window, so it cannot exceed the ceiling:
    // a steady peak of 2 comes out near 0.92.
    return _samples[_next] * gain;
}

AudioSystem::~AudioSystem() {
    if (!_device) return;
    // Closing ends the callback, which uses this object, before the members are destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::OpenDevice() {
    if (_device) return true;
    SDL_AudioSpec spec{
        .freq = Audio::SampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 512, .userdata = this};
    spec.callback = [](void* self, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 512 stereo frames are 2048 bytes, hence 1024 values.
        static_cast<AudioSystem*>(self)->Mix({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
    };
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts for the hardware itself, and `Mix` can count on the
    // format asked for.
    if (hasDriver) _device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (!_device) {
        Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
        // SDL counts initialisations, so only one that succeeded is undone.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; the callback runs only from here on.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioSystem::Record() {
    if (_device) return;
    _isRecording = true;
    _recordedUpTo = std::llround(Time::RealNow() * Audio::SampleRate);
}

void AudioSystem::LateFrame() {
    if (!_isRecording) return;
    // Rounds the absolute time rather than each frame's length, so errors don't add up. From 0,
    // sixteen frames of 1/64 s end at 11025, where sixteen rounded lengths would give 11024.
    const int64_t upTo = std::llround(Time::RealNow() * Audio::SampleRate);
    const size_t begin = _recording.size();
    _recording.resize(begin + 2 * static_cast<size_t>(upTo - _recordedUpTo));
    Mix(std::span(_recording).subspan(begin));
    _recordedUpTo = upTo;
}

AudioClip& AudioSystem::Load(const Value& name) {
    if (const auto found = _clips.find(name.AsText()); found != _clips.end()) return found->second;
    const std::string path = "sounds/" + name.AsText() + ".wav";
    if (!Resources::Files().Exists(path)) name.Fail("there is no " + path);
    std::vector<float> samples = Decode(Resources::Files().Read(path));
    if (samples.empty()) name.Fail(path + " holds no sound");
    // A map never moves its elements, so references and voices' spans into older clips survive
    // this insertion.
    return _clips[name.AsText()] = {std::move(samples)};
}

const AudioClip* AudioSystem::FindLoaded(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second;
}

void AudioSystem::Start(const AudioSource& source, const AudioClip& clip, float volume) {
    // With nothing calling `Mix`, voices would never finish and would pile up.
    if (!_device && !_isRecording) return;
    const DeviceLock lock(_device);
    const auto playing = std::ranges::find(_voices, &source, &Voice::source);
    if (playing != _voices.end() && playing->heard < MinRestartFrames) return;
    // The old voice fades out while the new one already plays, so a restart overlaps briefly.
    Release(source);
    _voices.push_back({&source, clip.samples, volume});
}

void AudioSystem::Stop(const AudioSource& source) {
    const DeviceLock lock(_device);
    Release(source);
}

// The caller must hold the device lock. A voice not yet heard is dropped outright, since there is
// nothing to fade.
void AudioSystem::Release(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& voice) { return voice.source == &source && voice.heard == 0; });
    for (Voice& voice : _voices) {
        if (voice.source != &source) continue;
        // Marks the voice as fading, and keeps later calls for this source, or for another at the
        // same address, from finding it.
        voice.source = nullptr;
        voice.unplayed = voice.unplayed.first(std::min(voice.unplayed.size(), ReleaseFrames));
    }
}

void AudioSystem::SetVolume(const AudioSource& source, float volume) {
    const DeviceLock lock(_device);
    for (Voice& voice : _voices) {
        if (voice.source == &source) voice.volume = volume;
    }
}

void AudioSystem::SetLevels(float masterDb, float listenerVolume) {
    const DeviceLock lock(_device);
    // Written so that NaN fails the comparison and becomes silence; 3 gives 0 and -100 gives -80.
    _masterDb = masterDb > AudioMixer::SilenceDb ? std::min(masterDb, 0.f) : AudioMixer::SilenceDb;
    _listenerVolume = listenerVolume > 0 ? std::min(listenerVolume, 1.f) : 0;
}

float AudioSystem::Gain() const {
    // The lowest setting is true silence, not merely -80 dB. At -20 dB and full listener volume
    // the gain is 5 * 1 * 0.1 = 0.5.
    return _masterDb > AudioMixer::SilenceDb ? MakeUpGain * _listenerVolume * std::pow(10.f, _masterDb / 20) : 0;
}

void AudioSystem::Mix(std::span<int16_t> stereo) {
    const float gain = Gain();
    for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        float sum = 0;
        for (const Voice& voice : _voices) {
            if (frame >= voice.unplayed.size()) continue;
            // Depends on what is left, so a fade carries on across buffers: with 220 frames left
            // it starts at 1, and with 110 left at 0.5.
            const float fade = voice.source ? 1 : static_cast<float>(voice.unplayed.size() - frame) / ReleaseFrames;
            sum += voice.unplayed[frame] * voice.volume * fade * gain;
        }
        // Runs even when no voice plays, so that the delayed samples still come out and the peak
        // sinks.
        const float limited = _limiter.Limit(sum);
        stereo[2 * frame] = stereo[2 * frame + 1] = static_cast<int16_t>(std::lround(limited * INT16_MAX));
    }
    // Voices advance only now, because the loop above counts frames from the start of `unplayed`.
    for (Voice& voice : _voices) {
        const size_t mixed = std::min(stereo.size() / 2, voice.unplayed.size());
        voice.unplayed = voice.unplayed.subspan(mixed);
        voice.heard += mixed;
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.unplayed.empty(); });
}

}  // namespace sandlark
