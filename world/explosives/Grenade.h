#pragma once

#include "engine/physics/PhysicsListener.h"
#include "world/explosives/Explosion.h"

namespace sandlark::world {

/// Blows up a second after it first touches something.
class Grenade final : public Explosion, public IPhysicsListener {
public:
    static constexpr float ContactDelay = 1;

private:
    void OnCollisionEnter(const Collision&) override {
        if (!std::exchange(_isBoom, true)) StartCoroutine(Detention(ContactDelay));
    }

    bool _isBoom = false;
};

/// Marks the blast of a round that a gun fires.
class GrenadeBullet final : public Explosion {};

}  // namespace sandlark::world
