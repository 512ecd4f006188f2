#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::core {

/// The bodies of a ragdoll's arms and legs.
struct RagdollRigidbodies {
    Ref<RigidBody> UpperArmBack;
    Ref<RigidBody> ForearmBack;
    Ref<RigidBody> HandBack;
    Ref<RigidBody> UpperArmFront;
    Ref<RigidBody> ForearmFront;
    Ref<RigidBody> HandFront;
    Ref<RigidBody> ThigFront;
    Ref<RigidBody> ThigBack;
    Ref<RigidBody> ShinFront;
    Ref<RigidBody> ShinBack;
    Ref<RigidBody> FootFront;
    Ref<RigidBody> FootBack;
};

}  // namespace sandlark::core
