/*
 * Passes a chosen animation to the animator as a trigger named after it, and exposes the pose
 * values for an animator to write.
 */
#include "world/ragdolls/RagdollAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void RagdollAnimator::Describe(Fields& fields) {
    FIELDS(_animator);
}

void RagdollAnimator::PlayAnimation(AnimationType type) {
    // An animator keeps only its last trigger, so the others need no reset.
    if (_animator && type != AnimationType::None) _animator->SetTrigger(NameOf(type));
}

void AnimationData::Describe(Fields& fields) {
    // These are the inherited fields that `CurrentPose` returns by reference, so whoever holds
    // that reference sees each write without asking again.
    FIELDS(BackUpperArmRotation, BackForearmRotation, BackHandRotation);
    FIELDS(FrontUpperArmRotation, FrontForearmRotation, FrontHandRotation);
    FIELDS(FrontThighRotation, BackThighRotation, FrontShinRotation, BackShinRotation);
    FIELDS(FrontFootRotation, BackFootRotation, FrontFootX, BackFootX, FrontFootY, BackFootY);
}

}  // namespace sandlark::world
