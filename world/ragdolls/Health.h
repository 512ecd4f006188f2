#pragma once

#include <vector>

#include "world/damage/Destruction.h"

namespace sandlark::world {

/// The health of one limb.
class PartState {
public:
    PartState(BodyPart body, float health) : _body(body), _origHealth(health), _health(health) {}

    BodyPart Body() const { return _body; }
    float Health() const { return _health; }

    void TakeDamage(float damage);
    void Reset() { _health = _origHealth; }

private:
    BodyPart _body;
    float _origHealth;
    float _health;
};

/// The healths of a ragdoll's sixteen limbs, in the order of `BodyPart`.
struct PasrtStatesList : std::vector<PartState> {
    void Reset();
};

class IBodyPartHandler {
public:
    virtual ~IBodyPartHandler() = default;

    virtual PasrtStatesList& AllParts() = 0;
};

/// Gives every limb its health.
class BodyPartHandler final : public IBodyPartHandler {
public:
    explicit BodyPartHandler(float health);

    PasrtStatesList& AllParts() override { return _allParts; }
    const PasrtStatesList& AllParts() const { return _allParts; }
    /// Null for the chin, which has no health.
    PartState* GetPart(BodyPart part);

private:
    PasrtStatesList _allParts;
};

/// Shrinks the colliders of wounded limbs, and remembers their whole sizes.
class ReduceCollider {
public:
    static constexpr float MinScale = 0.7f;

    explicit ReduceCollider(std::vector<Ref<BoxCollider>> colliders);

    static void Reduce(const CollidedData& data, float health, float fullHealth);
    void Reset();

private:
    std::vector<Ref<BoxCollider>> _colliders;
    std::vector<Vec2> _collidersOrigSize;
};

/// Undoes a ragdoll's wounds.
class Healer {
public:
    Healer(ReduceCollider& reduceCollider, IBodyPartHandler& bodyPartHandler,
           const std::vector<Ref<DestructibleSprite>>& destructibles)
        : _reduceCollider(reduceCollider), _bodyPartHandler(bodyPartHandler), _destructibles(destructibles) {}

    void Heal();

private:
    ReduceCollider& _reduceCollider;
    IBodyPartHandler& _bodyPartHandler;
    const std::vector<Ref<DestructibleSprite>>& _destructibles;
};

}  // namespace sandlark::world
