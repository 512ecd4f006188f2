/*
 * Shows a video clip through the `Image` on the same object: `Play` opens the clip and gives the
 * image its frame, each update advances it by real time, and `Stop` drops it.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/render/VideoClip.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace sandlark {

VideoPlayer::VideoPlayer() = default;
// Defined here because deleting the `unique_ptr` member needs the complete `VideoClip`.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    FIELDS(_clip, _playOnStart);
    COMMAND(Play);
    COMMAND(Stop);
}

void VideoPlayer::SetClip(std::string name) {
    Stop();
    _clip = std::move(name);
}

void VideoPlayer::Play() {
    _playing = std::make_unique<VideoClip>(_clip);
    Object().GetComponent<Image>()->SetSprite(_playing->Frame());
}

void VideoPlayer::Stop() {
    _playing.reset();
}

void VideoPlayer::OnStart() {
    if (_playOnStart) Play();
}

void VideoPlayer::OnUpdate() {
    if (_playing) _playing->Advance(Time::RealDelta());
}

}  // namespace sandlark
