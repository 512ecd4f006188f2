#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark {

template <>
struct Codec<AudioClip*> {
    static void Read(AudioClip*& field, const Value& value, const ReadContext&) {
        field = &SystemOf<AudioSystem>().Load(value);
    }
};

void AudioSource::Describe(Fields& fields) {
    FIELDS(_clip, _volume);
    COMMAND(Play);
}

void AudioSource::Play() {
    if (!_clip || !IsLive()) return;
    ++_playCount;
    ++_clip->playCount;
    _endTime = Time::RealNow() + static_cast<double>(_clip->samples.size()) / Audio::SampleRate;
    SystemOf<AudioSystem>().Start(*this, *_clip, _volume);
}

void AudioSource::Stop() {
    _endTime = 0;
    SystemOf<AudioSystem>().Stop(*this);
}

// By the engine's clock, not the device's, so that a run is the same with and without one.
bool AudioSource::IsPlaying() const {
    return Time::RealNow() < _endTime;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    SystemOf<AudioSystem>().SetVolume(*this, _volume);
}

}  // namespace sandlark
