#pragma once

#include "engine/base/Names.h"

namespace sandlark::world {

NAMED_ENUM(AnimationType, None, Sit, Idle, Walk, MeleeAttack);

/// Puts a ragdoll in the pose that its fight or its actions call for.
class IRagdollAnimator {
public:
    virtual ~IRagdollAnimator() = default;

    virtual void PlayAnimation(AnimationType type) = 0;
};

}  // namespace sandlark::world
