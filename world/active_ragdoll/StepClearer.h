#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Collider;
}

namespace sandlark::world {

class HipHandler;

/// Lets a standing ragdoll's limbs through fixed things that are low enough to step onto, which would otherwise
/// catch its feet while its hip goes on.
class StepClearer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// At scale 1: the space around the legs, and how far below the hip a step must end.
    static constexpr float Reach = 1.4f;
    static constexpr float Clearance = 0.15f;
    static constexpr float GetUpTime = 1;

    void OnFixedUpdate() override;
    void FindSteps();
    void SetIgnored(Ref<Collider> step, bool ignored) const;

    Ref<HipHandler> _hip;
    std::vector<Ref<Collider>> _limbs;

    std::vector<Ref<Collider>> _steps;
    float _standingTime = 0;
};

}  // namespace sandlark::world
