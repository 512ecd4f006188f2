/*
 * Plays patterns of rest and rumble without holding up the game. Play only stops the device and
 * stores the pattern with its first step due at once; LateFrame then starts a step whenever the
 * one before has run its time. Both work on real time, and both leave the device alone when none
 * was opened.
 */
#include "engine/host/Vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

/// Opens the first haptic device that can rumble, and steps through a pattern on it.
class VibratorSystem final : public System {
public:
    VibratorSystem() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; _started && !_device && index < SDL_NumHaptics(); ++index) {
            _device.reset(SDL_HapticOpen(index));
            // A device that opens but cannot rumble is closed again, so that the loop goes on to
            // the next.
            if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
        }
    }

    ~VibratorSystem() override {
        // The device has to close before the subsystem it belongs to; left to the member's own
        // destructor, it would close after.
        _device.reset();
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(std::vector<int64_t> pattern, int repeat) {
        if (!_device) return;
        SDL_HapticRumbleStop(_device.get());
        _pattern = std::move(pattern);
        _repeat = repeat;
        _step = 0;
        _stepDue = Time::RealNow();
    }

private:
    void LateFrame() override {
        if (_step < 0 || _step >= std::ssize(_pattern) || Time::RealNow() < _stepDue) return;
        const auto milliseconds = static_cast<Uint32>(std::clamp<int64_t>(_pattern[_step], 0, INT32_MAX));
        // Odd steps buzz, even ones only let time pass: {0, 200, 100, 300} buzzes for 200 ms,
        // rests for 100 and buzzes for 300.
        if (_step % 2 == 1 && milliseconds > 0) SDL_HapticRumblePlay(_device.get(), 1, milliseconds);
        _stepDue = Time::RealNow() + milliseconds / 1000.0;
        // NoRepeat makes the step -1, which the first test above takes as finished.
        if (++_step == std::ssize(_pattern)) _step = _repeat;
    }

    bool _started;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _device{nullptr, SDL_HapticClose};
    std::vector<int64_t> _pattern;
    int _repeat = Vibrator::NoRepeat;
    int _step = 0;
    double _stepDue = 0;
};

}  // namespace

void Vibrator::Play(std::vector<int64_t> pattern, int repeat) {
    SystemOf<VibratorSystem>().Play(std::move(pattern), repeat);
}

void Vibrator::Cancel() {
    Play({}, NoRepeat);
}

}  // namespace sandlark
