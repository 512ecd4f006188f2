#pragma once

#include "engine/base/Names.h"

namespace sandlark::core {

/// The sound effects.
NAMED_ENUM(SoundType, None, Hit, Explosion, BrickDestroying, AK47, Crossbow, Pistol, ShotGun, LaserGun, MachineGun, Box,
           IronStick, OneTone, AK47OneShoot, Coin, FlappyJump);

}  // namespace sandlark::core
