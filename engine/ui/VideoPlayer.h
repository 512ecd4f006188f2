#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace sandlark {

class VideoClip;

/// Loops a clip on its object's image, in real time.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;

    /// "tutorial/drag" is assets/clips/tutorial/drag.webp.
    const std::string& Clip() const { return _clip; }
    /// Stops the one that plays.
    void SetClip(std::string name);
    /// From the start.
    void Play();
    /// Leaves the last picture showing.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string _clip;
    bool _playOnStart = false;
    std::unique_ptr<VideoClip> _playing;
};

}  // namespace sandlark
