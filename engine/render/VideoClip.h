#pragma once

#include <memory>
#include <string>

#include "engine/art/Sprite.h"

struct WebPAnimDecoder;

namespace sandlark {

/// Plays an animated WebP file in a loop, as a sprite whose picture changes.
class VideoClip {
public:
    /// "tutorial/drag" is assets/clips/tutorial/drag.webp. A missing or malformed file is an `AssetError`.
    explicit VideoClip(const std::string& name);
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    /// The same handle all along; one pixel of the clip is one SVG pixel.
    const Sprite& Frame() const { return _frame; }
    void Advance(float seconds);
    void Rewind();

private:
    void DecodeNext();

    std::string _path;
    std::string _bytes;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> _decoder;
    Sprite _frame;
    /// Seconds from the start of the loop.
    float _time = 0;
    float _frameEnd = 0;
};

}  // namespace sandlark
