#pragma once

#include "engine/scene/Component.h"

namespace sandlark {

struct AudioClip;

/// Plays one sound, `"clip": "Hit"` for assets/sounds/Hit.wav, in real time. It stops when it is disabled.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the beginning, even while it plays, unless it began less than a fifteenth of a second ago. Does nothing
    /// while it is not live or has no clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    int PlayCount() const { return _playCount; }

    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }

    AudioClip* _clip = nullptr;
    float _volume = 1;

    int _playCount = 0;
    double _endTime = 0;
};

}  // namespace sandlark
