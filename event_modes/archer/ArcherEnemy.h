#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "event_modes/destroy/DestroyRagdollEnemyAnimation.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::archer {

/// Hits to go: the death callback runs at the hit that brings it to 0, and never again.
class ArcherEnemyHealth final {
public:
    ArcherEnemyHealth(int healthAmount, Action onDeathCallback);

    void TakeHit();
    int HealthAmount() const { return _healthAmount; }

private:
    int _healthAmount;
    Action _onDeathCallback;
};

/// A figure that knives, blasts and shoved things hit. Its colliders are on its own object and stay where they are;
/// the picture that moves is `_transformToHide`, which bobs while it waits and sinks to the hide point when it dies.
class ArcherEnemy final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Action onDeathCallback, Ref<core::ISoundMaster> soundMaster);
    void TakeHit();
    bool IsDead() const { return _archerEnemyHealth && _archerEnemyHealth->HealthAmount() <= 0; }

private:
    void OnDeath();

    int _healthAmount = 1;
    Ref<ParticleEffect> _deathParticle;
    /// Seconds.
    float _animationTime = 0.5f;
    Ref<SceneObject> _transformToHide;
    Ref<SceneObject> _hidePoint;
    Ref<SceneObject> _showPoint;

    Action _onDeathCallback;
    Ref<core::ISoundMaster> _soundMaster;
    std::optional<ArcherEnemyHealth> _archerEnemyHealth;
    std::optional<destroy::DestroyRagdollEnemyAnimation> _deathAnimation;
};

/// Wins the level when the last of its enemies dies.
class ArcherEnemyObserver final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ILevelCompleteCondition> levelCompleteCondition, Ref<core::ISoundMaster> soundMaster);
    int EnemiesRemain() const { return _enemiesRemainAmount; }

private:
    void OnEnemyDeath();

    std::vector<Ref<ArcherEnemy>> _archerEnemyList;
    int _enemiesRemainAmount = 0;
    Ref<ILevelCompleteCondition> _levelCompleteCondition;
};

}  // namespace sandlark::event_modes::archer
