#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::event_modes::spear {

/// Carries an enemy from stop to stop, from the moment that the enemy appears until it goes. With fewer than two
/// stops it stays where it is.
class EnemyPlatform : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts it on the first stop and sets off for the second.
    virtual void Activate();
    virtual void Deactivate();

protected:
    virtual void Move() = 0;
    /// What passes between two moves.
    virtual Wait MoveTick() const = 0;
    /// Makes for the next stop; false when a platform that does not cycle has come to rest at its last.
    bool NextPoint();
    Vec2 CurrentPoint() const;

    Ref<SceneObject> TransformToMove;
    std::vector<Ref<SceneObject>> PointsList;
    size_t CurrentPointIndex = 0;

private:
    Routine MoveAlong();

    bool _isCycled = true;
    Coroutine _move;
};

/// Glides to each stop in turn.
class MovingPlatform final : public EnemyPlatform {
public:
    /// Within this of a stop, it makes for the next.
    static constexpr float MinDistance = 0.1f;

    void Describe(Fields& fields) override;

private:
    /// A body that it carries moves in the physics step.
    void Move() override;
    Wait MoveTick() const override { return NextFixedStep(); }
    void Place(Vec2 position);

    /// Units a frame at the most frames there are, 60 a second.
    float _moveSpeed = 1;
};

/// Jumps to each stop in turn, the first jump as soon as it is activated.
class TeleportingPlatform final : public EnemyPlatform {
public:
    void Describe(Fields& fields) override;

private:
    void Move() override;
    Wait MoveTick() const override { return Seconds(_teleportationDelay); }

    float _teleportationDelay = 5;
    Ref<ParticleEffect> _teleportationParticle;
};

}  // namespace sandlark::event_modes::spear
