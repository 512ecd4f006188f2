#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class CanvasGroup;
class ParticleEffect;
class Slider;
}  // namespace sandlark

namespace sandlark::event_modes {

class EventHealth;

/// A collider of a character that can be hit; every one of them takes from the character's one pool.
class IEventHealthUser {
public:
    virtual ~IEventHealthUser() = default;

    virtual void Construct(EventHealth& health) = 0;
    virtual void TakeDamage(float damage) = 0;
};

/// The hit points of a character of the spear modes.
class EventHealth final {
public:
    void Describe(Fields& fields);

    /// Either may be empty.
    void Construct(std::function<void(float)> onHealthUpdateCallback, Action onDeathCallback);
    /// Reports death once; later hits are ignored until `Restore`.
    void TakeDamage(float damage);
    /// Fills the pool without telling anyone.
    void Restore() { CurrentHealth = _health; }

    bool IsAlive() const { return CurrentHealth > 0; }
    std::vector<Ref<IEventHealthUser>> CollisionIgnoreList() const;

    /// May go below 0.
    float CurrentHealth = 0;

private:
    float _health = 10;
    std::vector<Ref<Component>> _healthUserList;
    std::function<void(float)> _onHealthUpdateCallback;
    Action _onDeathCallback;
};

class EventHealthUser : public Component, public IEventHealthUser {
public:
    void Construct(EventHealth& health) override { _health = &health; }
    void TakeDamage(float damage) override;

private:
    EventHealth* _health = nullptr;
};

/// A hittable collider that shows its hits, until a while after the last.
class ParticleEventHealthUser final : public EventHealthUser {
public:
    void Describe(Fields& fields) override;

    void TakeDamage(float damage) override;

private:
    Routine StopLater();

    Ref<ParticleEffect> _hitParticle;
    /// Seconds of game time; 0 leaves it playing.
    float _particleExistTime = 3;
    Coroutine _particleCoroutine;
};

/// The player's health bar of the spear HUDs.
class EventHealthView final {
public:
    void Describe(Fields& fields);

    void Construct(float maxHealth, Ref<ICoroutine> coroutine);
    void UpdateHealthView(float currentHealth);
    /// Full and showing again, after a revive.
    void Reset();

private:
    Routine Animate(float target);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _healthSlider;
    /// Seconds.
    float _healthUpdateTime = 0.5f;

    float _maxHealth = 1;
    Coroutine _healthUpdateCoroutine;
    Ref<ICoroutine> _coroutine;
};

}  // namespace sandlark::event_modes
