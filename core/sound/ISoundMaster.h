#pragma once

#include "core/sound/SoundType.h"

namespace sandlark::core {

struct SoundData;

/// Plays the scene's sound effects. Volumes run from 0 to 1.
class ISoundMaster {
public:
    virtual ~ISoundMaster() = default;

    /// Applies the saved volume; the saved switch is for the settings window to apply.
    virtual void Construct(const SoundData& soundData) = 0;
    /// Sounds that are playing go on.
    virtual void OnSwitchSound(bool isOn) = 0;
    /// Sets the volume at once.
    virtual void OnValueChanged(float value) = 0;
    /// Sets the volume a frame later.
    virtual void SetSavedValue(float value) = 0;
    /// A type that has no sound, such as `None`, is silent.
    virtual void Play(SoundType type) = 0;
};

}  // namespace sandlark::core
