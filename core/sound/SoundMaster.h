#pragma once

#include <vector>

#include "core/sound/ISoundMaster.h"
#include "engine/scene/Component.h"

namespace sandlark {
class AudioSource;
}

namespace sandlark::core {

/// Gives an audio source its `SoundType`.
class SoundPresenter final : public Component {
public:
    void Describe(Fields& fields) override;

    SoundType Type() const { return _type; }
    void Play();

private:
    SoundType _type = SoundType::None;
    Ref<AudioSource> _audioSource;
};

/// The scene's sound player: its sound effects and the master volume.
class SoundMaster final : public Component, public ISoundMaster {
public:
    /// The mixer's parameter.
    static constexpr const char* Master = "Master";
    static constexpr float MinValueDb = -80;
    static constexpr float MaxValueDb = 0;
    static constexpr float DefaultValueDb = -20;

    void Describe(Fields& fields) override;

    void Construct(const SoundData& soundData) override;
    void OnSwitchSound(bool isOn) override { _canPlay = isOn; }
    void OnValueChanged(float value) override;
    void SetSavedValue(float value) override;
    /// Goes back to `DefaultValueDb` a frame later.
    void SetDefaultValue();
    void Play(SoundType type) override;

private:
    static float ToDecibels(float volume);
    static Routine SetMasterNextFrame(float decibels);

    std::vector<Ref<SoundPresenter>> _sounds;
    bool _canPlay = true;
};

}  // namespace sandlark::core
