#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "event_modes/stack_and_fight/BaseAnimator.h"
#include "event_modes/stack_and_fight/Player.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::event_modes::stack_and_fight {

class LevelEnd;

/// What the character meets on a cell, through a trigger there. A dead character meets nothing.
class Interactable : public Component, public IPhysicsListener {
protected:
    virtual void OnPlayerEnter(Player& player) = 0;
    virtual void OnPlayerExit(Player& player);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Breaks before a character of its power or more, and pushes a weaker one back.
class Wall : public Interactable, public IStatHolder {
public:
    void Describe(Fields& fields) override;

    void Construct();
    Ref<IStat> PowerLevel() override { return {&_minPowerLevel, *this}; }

protected:
    void OnPlayerEnter(Player& player) override;
    /// The push back, away from the wall.
    virtual void OnPlayerLoose(Player& player);
    /// Leaves its dust behind and goes.
    virtual void Break(Vec2 breakPoint);

private:
    Stat _minPowerLevel;
    Ref<ParticleEffect> _particles;
};

/// The end of the board: one that the character cannot break wins the level, and the character falls.
class EndWall final : public Wall {
public:
    void Construct(Ref<LevelEnd> levelEnd);

protected:
    void OnPlayerLoose(Player& player) override;

private:
    Ref<LevelEnd> _levelEnd;
};

/// A foe on the board, which faces the character and fights it on contact: the stronger wins, the character on a tie.
class Enemy : public Interactable, public IStatHolder {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<SceneObject> watchAt);
    Ref<IStat> PowerLevel() override { return {&_data.PowerLevel, *this}; }
    bool IsDead() const { return _isDead; }

protected:
    void OnPlayerEnter(Player& player) override;
    /// After the character has lost.
    virtual void OnPlayerLoose();
    virtual void Die();

private:
    void OnUpdate() override;

    EnemyData _data;
    /// What turns to face the character.
    Ref<SceneObject> _viewParent;

    Ref<Panel> _levelView;
    std::optional<ViewDirection> _viewDirection;
    Ref<SceneObject> _watchAt;
    std::optional<BaseAnimator> _animator;
    std::vector<Ref<ParticleEffect>> _particleSystems;
    bool _isDead = false;
};

/// The enemy that ends the level: beaten, it wins it.
class Boss final : public Enemy {
public:
    void Construct(Ref<LevelEnd> levelEnd);

protected:
    void OnPlayerLoose() override;
    void Die() override;

private:
    Ref<LevelEnd> _levelEnd;
};

/// The direction from one place to another, as the grid sees them.
Direction DirectionBetween(Vec2 from, Vec2 to);

}  // namespace sandlark::event_modes::stack_and_fight
