#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Fields;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {

/// The bodies of a ragdoll's arms and legs.
struct RagdollRigidbodies {
    void Describe(Fields& fields);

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
