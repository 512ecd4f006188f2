#pragma once

#include "engine/scene/Component.h"
#include "world/weapons/combat/IRagdollAnimator.h"

namespace sandlark {
class Animator;
}

namespace sandlark::world {

/// Chooses the pose of a balancing ragdoll. Without an animator it does nothing.
class RagdollAnimator final : public IRagdollAnimator {
public:
    void Describe(Fields& fields);

    void PlayAnimation(AnimationType type) override;

private:
    Ref<Animator> _animator;
};

/// The pose of a balancing ragdoll that faces right: degrees from upright, and the feet's speeds.
struct BodyPose {
    float BackUpperArmRotation = 0;
    float BackForearmRotation = 0;
    float BackHandRotation = 0;
    float FrontUpperArmRotation = 0;
    float FrontForearmRotation = 0;
    float FrontHandRotation = 0;
    float FrontThighRotation = 0;
    float BackThighRotation = 0;
    float FrontShinRotation = 0;
    float BackShinRotation = 0;
    float FrontFootRotation = 0;
    float BackFootRotation = 0;
    float FrontFootX = 0;
    float BackFootX = 0;
    float FrontFootY = 0;
    float BackFootY = 0;
};

class IAnimationData {
public:
    virtual ~IAnimationData() = default;

    virtual const BodyPose& CurrentPose() const = 0;
};

/// Holds the pose for an animator to write.
class AnimationData final : public Component, public IAnimationData, private BodyPose {
public:
    void Describe(Fields& fields) override;

    const BodyPose& CurrentPose() const override { return *this; }
};

}  // namespace sandlark::world
