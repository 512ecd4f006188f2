#pragma once

#include "engine/base/Names.h"

namespace sandlark::core {

/// The level templates of the slingshot mode.
NAMED_ENUM(AngryLevelNumber, None, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
           Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20, Level21, Level22,
           Level23, Level24, Level25, Level26, Level27, Level28, Level29, Level30, Level31, Level32, Level33, Level34,
           Level35);

/// The level templates of the platformer.
NAMED_ENUM(PlatformerLevelNumber, None, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9,
           Level10);

}  // namespace sandlark::core
