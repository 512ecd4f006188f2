#pragma once

#include <string_view>

namespace sandlark {

/// The sound output. Until a device is open, all works as usual but nothing is heard.
struct Audio {
    /// Opens the default device for as long as the engine lives. Failing that, it logs a warning and gives false.
    static bool OpenDevice();

    /// A factor on all that is heard, 0 to 1; 1 at first.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// How often the clip of that name has been started, by any source.
    static int PlayCount(std::string_view clip);
};

/// The mixer's parameters, in decibels from `SilenceDb` to 0. There is one, "Master", which is -20 at first and
/// outlives scenes; another name is an `ArgumentError`.
struct AudioMixer {
    static constexpr float SilenceDb = -80;

    static float GetFloat(std::string_view parameter);
    static void SetFloat(std::string_view parameter, float decibels);
};

}  // namespace sandlark
