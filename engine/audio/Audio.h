#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sandlark {

/// The sound output. Until a device is open, all works as usual but nothing is heard.
struct Audio {
    /// Of the mix and of every clip, in frames a second.
    static constexpr int SampleRate = 44100;

    /// Opens the default device for as long as the engine lives. Failing that, it logs a warning and gives false.
    static bool OpenDevice();

    /// A factor on all that is heard, 0 to 1; 1 at first.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// How often the clip of that name has been started, by any source.
    static int PlayCount(std::string_view clip);

    /// Instead of a device, mixes in step with the engine's clock and keeps the mix; with a device open, nothing.
    static void Record();
    /// What has been mixed since `Record`: interleaved stereo at `SampleRate`.
    static const std::vector<int16_t>& Recording();
    /// The bytes of a WAV file at `SampleRate`, whose channels take turns.
    static std::string Wav(std::span<const int16_t> samples, int channels);
};

/// The mixer's parameters, in decibels from `SilenceDb` to 0. There is one, "Master", which is -20 at first and
/// outlives scenes; another name is an `ArgumentError`.
struct AudioMixer {
    static constexpr float SilenceDb = -80;

    static float GetFloat(std::string_view parameter);
    static void SetFloat(std::string_view parameter, float decibels);
};

}  // namespace sandlark
