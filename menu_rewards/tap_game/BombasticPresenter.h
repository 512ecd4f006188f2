#pragma once

#include "menu_rewards/tap_game/BombasticObject.h"

namespace sandlark::menu_rewards {

/// The bodies of a tossed thing.
class BombasticMovement {
public:
    void Describe(Fields& fields);
    /// Makes them all dynamic.
    void SetActive();
    /// An impulse on the main one.
    void Push(Vec2 force);

private:
    Ref<RigidBody> _pushRigidbody;
    std::vector<Ref<RigidBody>> _rigidbodies;
};

/// The top of a thing that the tap game tosses.
class BombasticPresenter : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Construct() = 0;

    BombasticMovement Movement;
};

class BombasticRagdollPresenter final : public BombasticPresenter {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    std::vector<Ref<BombasticRagdollPart>> _parts;
    BombasticRagdollDestructionSystem _bombasticDestructionSystem;
};

class BombasticBombPresenter final : public BombasticPresenter {
public:
    void Construct() override { Movement.SetActive(); }
};

}  // namespace sandlark::menu_rewards
