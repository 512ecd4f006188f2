/*
 * Decodes an animated WebP one frame at a time into the raster behind a single sprite. `Advance`
 * moves the clock and decodes until the current frame ends after it, and rewinds when no frames
 * are left.
 */
#include "engine/render/VideoClip.h"

#include <webp/demux.h>

#include <algorithm>
#include <cstring>

#include "engine/art/Picture.h"
#include "engine/scene/Resources.h"

namespace sandlark {
namespace {

// After a stall the clip goes on from where it was rather than decoding all that it missed.
constexpr float MaxStep = 0.1f;
constexpr float MinFrameTime = 0.01f;

}  // namespace

VideoClip::VideoClip(const std::string& name)
    : _path("clips/" + name + ".webp"),
      _bytes(Resources::Files().Read(_path)),
      _decoder(nullptr, WebPAnimDecoderDelete) {
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_rgbA;
    // The decoder reads from `_bytes` without copying, so they must stay unchanged. Being declared
    // before `_decoder`, they also outlive it.
    const WebPData data{reinterpret_cast<const uint8_t*>(_bytes.data()), _bytes.size()};
    _decoder.reset(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info;
    if (!_decoder || !WebPAnimDecoderGetInfo(_decoder.get(), &info)) throw AssetError(_path + ": this is no WebP clip");
    _frame = Sprite::FromPixels(Pixels(info.canvas_width, info.canvas_height));
    DecodeNext();
}

void VideoClip::Advance(float seconds) {
    _time += std::min(seconds, MaxStep);
    while (_time >= _frameEnd) {
        if (WebPAnimDecoderHasMoreFrames(_decoder.get())) {
            DecodeNext();
        } else {
            Rewind();
        }
    }
}

void VideoClip::Rewind() {
    WebPAnimDecoderReset(_decoder.get());
    // `DecodeNext` builds on `_frameEnd`, so it must be zero first. Time left over from the last
    // loop is dropped.
    _time = _frameEnd = 0;
    DecodeNext();
}

void VideoClip::DecodeNext() {
    uint8_t* decoded = nullptr;
    int endMilliseconds = 0;
    if (!WebPAnimDecoderGetNext(_decoder.get(), &decoded, &endMilliseconds))
        throw AssetError(_path + ": a frame is damaged");
    // The end must grow with each frame, or the loop in `Advance` might not finish: a frame that
    // ends at 40 ms after one that did too gets 0.05.
    _frameEnd = std::max(endMilliseconds / 1000.f, _frameEnd + MinFrameTime);
    std::vector<Texel>& texels = static_cast<RasterPicture&>(_frame.Source()).Edit().texels;
    std::memcpy(static_cast<void*>(texels.data()), decoded, texels.size() * sizeof(Texel));
}

}  // namespace sandlark
