#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/System.h"

namespace sandlark {

class AudioSource;
class Value;

/// A sound in the mixer's format: one channel at `Audio::SampleRate`.
struct AudioClip {
    std::vector<float> samples;
    int playCount = 0;
};

/// Keeps the mix below full scale. It looks a little ahead, to turn the gain down smoothly before a peak rather
/// than bend the peak itself, which would be harsh; it lets go over about a tenth of a second.
class Limiter {
public:
    Limiter() { _gains.fill(1); }

    /// Gives the sample that came in `Lookahead` - 1 samples ago, turned down as far as need be.
    float Limit(float sample);

    /// 1.5 ms.
    static constexpr size_t Lookahead = 64;

private:
    std::array<float, Lookahead> _samples{};
    std::array<float, Lookahead> _gains;
    size_t _next = 0;
    /// Of the samples ahead, held and let go slowly.
    float _peak = 0;
};

/// Keeps the clips, and mixes those that play for the device, which asks on a thread of its own.
class AudioSystem final : public System {
public:
    ~AudioSystem() override;

    bool OpenDevice();
    /// Mixes in step with the engine's clock, as for a device that takes exactly what a frame lasts, and keeps the
    /// mix. With a device open it does nothing.
    void Record();
    /// Interleaved stereo, as a device gets it.
    const std::vector<int16_t>& Recording() const { return _recording; }
    /// A missing or malformed file is an `AssetError` about `name`.
    AudioClip& Load(const Value& name);
    const AudioClip* FindLoaded(std::string_view name) const;

    void Start(const AudioSource& source, const AudioClip& clip, float volume);
    void Stop(const AudioSource& source);
    void SetVolume(const AudioSource& source, float volume);

    float MasterDb() const { return _masterDb; }
    float ListenerVolume() const { return _listenerVolume; }
    void SetLevels(float masterDb, float listenerVolume);

private:
    struct Voice {
        /// Only compared; none once the voice is released and fades out.
        const AudioSource* source;
        std::span<const float> unplayed;
        float volume;
        /// Frames mixed so far.
        size_t heard = 0;
    };

    void LateFrame() override;
    float Gain() const;
    void Mix(std::span<int16_t> stereo);
    /// Fades the source's voice out over a few milliseconds, since cutting it off would click.
    void Release(const AudioSource& source);

    std::map<std::string, AudioClip, std::less<>> _clips;
    uint32_t _device = 0;
    bool _isRecording = false;
    /// By the engine's clock.
    int64_t _recordedUpTo = 0;
    std::vector<int16_t> _recording;

    // Shared with the device's thread, and changed only under its lock.
    std::vector<Voice> _voices;
    float _masterDb = -20;
    float _listenerVolume = 1;
    Limiter _limiter;
};

}  // namespace sandlark
