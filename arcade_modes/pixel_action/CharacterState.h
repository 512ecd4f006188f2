#pragma once

#include <vector>

#include "arcade_modes/pixel_action/kit/PixelCharacter.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Collider;
class ParticleEffect;
class RigidBody;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class CharacterEquper;
class LevelSwitcher;
class NpcController;

/// A pixel character's health. A hit bleeds, flashes and knocks it up a little; at 0 it drops all its gear and
/// either comes back at the level's spawn point (the player) or fades away.
class CharacterState final : public Component, public IPixelDamageable {
public:
    void Describe(Fields& fields) override;

    void TakeDamage(int damage) override;
    /// Back to life at full health at the level's spawn point.
    void Increase();
    void Blink();

    bool IsDead() const { return _isDead; }
    bool IsEnemy() const { return _isEnemy; }
    int CurrentHealth() const { return _currentHealth; }
    int Health() const { return _health; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine DropAll();
    Routine ComeBack();
    Routine Flash();
    Routine FadeOut();
    void SetAlpha(float alpha);

    bool _isEnemy = false;
    Ref<ParticleEffect> _blood;
    /// Comes back after death.
    bool _isIncrease = false;
    /// Seconds.
    float _delay = 2;
    int _health = 10;
    Ref<PixelCharacter> _pixelCharacter;
    Ref<CharacterEquper> _characterEquper;
    Ref<Collider> _capsuleCollider;
    Ref<Collider> _boxCollider;
    Ref<LevelSwitcher> _levelSwitcher;
    std::vector<Ref<SpriteRenderer>> meshRenderers;
    Color blinkColor = Color::Red();
    float blinkDuration = 0.1f;
    Ref<RigidBody> _rigidbody2D;
    float _forcePush = 0;
    Ref<NpcController> _npcController;

    std::vector<Color> originalColors;
    bool _isDead = false;
    int _currentHealth = 0;
    Coroutine _comeBack;
};

}  // namespace sandlark::arcade_modes::pixel_action
