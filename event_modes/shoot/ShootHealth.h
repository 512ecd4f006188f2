#pragma once

#include "engine/scene/Event.h"

namespace sandlark::event_modes::shoot {

/// Hit points: a bullet's contacts left, or an enemy's health.
class IShootHealth {
public:
    virtual ~IShootHealth() = default;

    virtual bool IsAlive() const = 0;
    /// Runs the death callback once, when it reaches 0.
    virtual void TakeDamage(int damage) = 0;
};

class ShootHealth final : public Tracked, public IShootHealth {
public:
    ShootHealth(int maxHealth, Action onDeathCallback);

    bool IsAlive() const override { return _currentHealth > 0; }
    void TakeDamage(int damage) override;

private:
    Action _onDeathCallback;
    int _currentHealth;
};

}  // namespace sandlark::event_modes::shoot
