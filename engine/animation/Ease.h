#pragma once

#include "engine/base/Names.h"

namespace sandlark {

/// How a motion speeds up and slows down. The "back" ones swing a little past their start or end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack);

/// The part of the way that is done at `progress`, from 0 to 1; exact at both ends.
float Eased(Ease ease, float progress);

}  // namespace sandlark
