#pragma once

#include "engine/physics/PhysicsListener.h"

namespace sandlark::menu_rewards {
class ILevelEnd;
}

namespace sandlark::event_modes::ninja {

/// The spikes under the ninja view: a live ragdoll that falls onto them costs a heart and falls apart there.
class Punisher final : public Component, public IPhysicsListener {
public:
    void Construct(Ref<menu_rewards::ILevelEnd> levelEnd);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<menu_rewards::ILevelEnd> _levelEnd;
};

}  // namespace sandlark::event_modes::ninja
