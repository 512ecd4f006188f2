#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "world/damage/Destruction.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::event_modes::destroy {

class DestroyRagdollEnemyAnimation;

/// An enemy's health bar: two sprites over the figure, the fill clipped to the share of health that is left. It
/// eases to a new share, and goes once it is empty.
class HealthView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(int maxHealth);
    void UpdateHealthView(float currentHealth);

    /// The share that it shows now.
    float Value() const { return _value; }

private:
    Routine UpdateHealth(float target);
    void Show(float share);

    /// The fill, centred on the bar.
    Ref<SpriteRenderer> _healthSlider;
    float _healthUpdateTime = 0.5f;

    int _maxHealth = 0;
    float _value = 1;
    Coroutine _healthUpdateCoroutine;
};

/// The window after a heavy hit, in which the enemy hides and takes no damage.
class EnemyVulnerability final : public Tracked {
public:
    EnemyVulnerability(float invulnerabilityTime, float invulnerabilityPercent,
                       Ref<DestroyRagdollEnemyAnimation> animation, Ref<ICoroutine> coroutine);

    /// Opens the window for a hit that took at least its share of the maximum health.
    void TryMakeInvulnerable(float damageToHealthPercent);
    /// Ends an open window early, with the enemy hidden.
    void TryDropAnimation();
    bool IsVulnerable() const { return _isVulnerable; }

private:
    Routine Invulnerability();

    float _invulnerabilityTime;
    float _invulnerabilityPercent;
    Ref<DestroyRagdollEnemyAnimation> _animation;
    Ref<ICoroutine> _coroutine;
    Coroutine _invulnerabilityCoroutine;
    bool _isVulnerable = true;
};

/// What an enemy has left.
class DestroyRagdollHealth final : public Tracked {
public:
    DestroyRagdollHealth(float healthValue, Ref<EnemyVulnerability> vulnerability, Ref<HealthView> healthView,
                         Action onDeathCallback);

    /// Nothing while the enemy is dead or in its window; the death callback runs once, at the hit that empties it.
    void TryTakeDamage(float damage);
    bool IsDead() const { return _healthValue <= 0; }
    float Value() const { return _healthValue; }

private:
    Ref<EnemyVulnerability> _vulnerability;
    Ref<HealthView> _healthView;
    Action _onDeathCallback;
    float _maxHealth;
    float _healthValue;
};

/// Tells the sandbox's weapons whether the enemy that a limb belongs to is dead.
class DestructionPlaceholder final : public world::IDestruction {
public:
    explicit DestructionPlaceholder(Ref<DestroyRagdollHealth> health) : _health(Require(health, "health")) {}

    bool IsDead() const override { return _health->IsDead(); }

private:
    Ref<DestroyRagdollHealth> _health;
};

}  // namespace sandlark::event_modes::destroy
