#pragma once

#include <functional>
#include <vector>

#include "engine/physics/PhysicsListener.h"

namespace sandlark {
class Joint;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::rescue {

/// Something that a danger has reached: a limb of the rescued ragdoll, or an enemy. The record is the one that the
/// danger received: its other body is this object's own for a touch, and what set a blast off for a blast.
class IRescueRagdollCollision {
public:
    virtual ~IRescueRagdollCollision() = default;

    virtual void Collide(const Collision& collision) = 0;
};

/// A limb of the rescued ragdoll. A touch on a target fails the level, and the enemies chase the targets.
class RescueRagdollPart final : public Component, public IRescueRagdollCollision {
public:
    void Describe(Fields& fields) override;

    void Construct(std::function<void(const Collision&)> onCollidedCallback);
    void Collide(const Collision& collision) override;
    void SetRigidbodySimulation(bool isSimulated);
    /// Comes loose, with that velocity, and reports no touch any more.
    void FallOff(Vec2 velocity);

    bool IsCollisionTarget() const { return _isCollisionTarget; }

private:
    bool _isCollisionTarget = true;

    Ref<RigidBody> _rigidbody2D;
    /// None on the limb that the others hang from.
    Ref<Joint> _joint2D;
    std::function<void(const Collision&)> _onCollidedCallback;
    bool _isAbleToCollide = false;
};

/// The ragdoll to rescue, a sandbox ragdoll on the same object. It hangs frozen until the shelter stands; the first
/// touch on a target fails the level, and the whole ragdoll falls apart.
class RescueRagdollObserver final : public Component {
public:
    /// The limbs fly off against the way that the touching body went, or with `FallVelocity` when it was slower than
    /// this.
    static constexpr float MinFallVelocity = 1;
    static constexpr Vec2 FallVelocity{-3, -3};

    void Describe(Fields& fields) override;

    void Construct(Ref<ILevelCompleteCondition> failCondition, Ref<core::ISoundMaster> soundMaster);
    /// A target limb, drawn anew each time.
    Ref<SceneObject> EnemyTarget() const;
    void EnableRigidbodySimulation();

private:
    void OnPartCollided(const Collision& collision);

    std::vector<Ref<RescueRagdollPart>> _partsList;

    Ref<ILevelCompleteCondition> _failCondition;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::event_modes::rescue
