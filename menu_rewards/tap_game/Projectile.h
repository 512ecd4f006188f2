#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::menu_rewards {

class BombasticObject;
class ILevelEnd;

/// Flies after a tapped thing and blows it up.
class Projectile final : public Component {
public:
    void Describe(Fields& fields) override;
    /// It arrives after `time` seconds, unless the target goes first: then it vanishes without calling `onBoom`.
    void Launch(Ref<BombasticObject> target, float time, float pushPower, Action onBoom);

private:
    Routine Fly(Ref<BombasticObject> target, float time, float pushPower, Action onBoom);

    /// On a child, which is left behind at the hit and must destroy itself.
    Ref<ParticleEffect> _boomParticles;
};

/// Throws projectiles, and reports a hit on a bomb as a failure.
class ProjectileLaunch final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<ILevelEnd> levelEnd) { _levelEnd = levelEnd; }
    /// `onBoom` may be empty.
    void Launch(Ref<BombasticObject> target, float time, float piecePowerPush, Action onBoom);

private:
    /// Templates.
    std::vector<Ref<Projectile>> _projectiles;
    std::vector<Ref<SceneObject>> _launchPoints;
    Ref<ILevelEnd> _levelEnd;
};

}  // namespace sandlark::menu_rewards
