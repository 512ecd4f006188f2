#pragma once

#include "engine/physics/PhysicsListener.h"

namespace sandlark::world {

/// Sets off the explosives around a blast.
class ForceDetonator final : public Component, public IPhysicsListener {
public:
    /// Seconds for which it reaches out.
    static constexpr float Delay = 0.2f;

    void Describe(Fields& fields) override;
    /// `radius` is in its own units.
    void Explode(float radius);

private:
    void OnEnable() override { _collider->SetEnabled(false); }
    void OnTriggerEnter(Collider& other) override;
    Routine ReachOut(float radius);

    /// A trigger.
    Ref<CircleCollider> _collider;
    Coroutine _reaching;
};

}  // namespace sandlark::world
