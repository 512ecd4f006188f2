#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
class IRaycastAny;
}

namespace sandlark::menu_rewards {

class IBombasticScore;
class ProjectileLaunch;

/// Answers a tap at the pointer.
class IHitCheck {
public:
    virtual ~IHitCheck() = default;
    virtual void CheckRaycast() = 0;
};

/// Blows up what is tapped at once, even through the interface, and scores it; what is left of a ragdoll scores
/// nothing.
class BombasticRagdollHitChecker final : public IHitCheck {
public:
    BombasticRagdollHitChecker(Ref<core::IRaycastAny> rayCaster, Ref<Camera> camera, float piecesPushPower,
                               Ref<IBombasticScore> bombasticScore);
    void CheckRaycast() override;

private:
    Ref<core::IRaycastAny> _rayCaster;
    Ref<Camera> _camera;
    Ref<IBombasticScore> _bombasticScore;
    float _piecesPushPower;
};

/// Throws a projectile at what is tapped clear of the interface, and scores nothing.
class HitCheckProjectileLaunch final : public IHitCheck {
public:
    static constexpr float FlightTime = 0.1f;

    HitCheckProjectileLaunch(Ref<core::IRaycastAny> rayCaster, float piecesPushPower,
                             Ref<IBombasticScore> bombasticScore, Ref<ProjectileLaunch> projectileLaunch);
    void CheckRaycast() override;

private:
    Ref<core::IRaycastAny> _rayCaster;
    Ref<IBombasticScore> _bombasticScore;
    float _piecesPushPower;
    Ref<ProjectileLaunch> _projectileLaunch;
};

}  // namespace sandlark::menu_rewards
