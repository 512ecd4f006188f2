#pragma once

#include "engine/art/Sprite.h"

namespace sandlark {

/// The picture in the text of an SVG file, or its group `piece` if that is not empty. Only the tags that give its
/// size are looked at until it is rasterised. A fault is an `AssetError` that names `path`.
Sprite ReadSvg(std::string name, const std::string& path, std::shared_ptr<const std::string> text,
               const std::string& piece = {});

}  // namespace sandlark
