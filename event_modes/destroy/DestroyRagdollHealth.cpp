/*
 * Turns damage into lost health, a shrinking bar, and either a death or a spell of hiding. Damage
 * enters through TryTakeDamage, which drops it while the enemy is dead or invulnerable, then
 * lowers the health and starts the bar easing. A hit that kills runs the death callback, and any
 * other is passed on as a share of the maximum health, which decides whether the enemy hides for a
 * time.
 */
#include "event_modes/destroy/DestroyRagdollHealth.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "event_modes/destroy/DestroyRagdollEnemyAnimation.h"

namespace sandlark::event_modes::destroy {

void HealthView::Describe(Fields& fields) {
    FIELDS(_healthSlider, _healthUpdateTime);
}

void HealthView::Construct(int maxHealth) {
    if (maxHealth <= 0) throw OutOfRangeError("maxHealth");
    _maxHealth = maxHealth;
    // It empties to the left however its figure faces.
    if (Object().WorldPose().scale.x < 0) Object().SetMirrored(!Object().Mirrored());
    Show(1);
}

void HealthView::UpdateHealthView(float currentHealth) {
    _healthUpdateCoroutine.Stop();
    _healthUpdateCoroutine = StartCoroutine(UpdateHealth(currentHealth / static_cast<float>(_maxHealth)));
}

Routine HealthView::UpdateHealth(float target) {
    // Easing starts from the share on show, so a hit that lands during an earlier easing carries
    // on without a jump.
    const float start = _value;
    // The last pass runs with the time past the limit, and the clamp then puts the bar on its
    // target.
    for (float time = 0; time <= _healthUpdateTime;) {
        co_await NextFixedStep();
        time += Time::FixedDelta;
        Show(start + (target - start) * Clamp(time / _healthUpdateTime, 0, 1));
    }
    if (_value <= 0) Object().SetActive(false);
}

void HealthView::Show(float share) {
    _value = share;
    const Vec2 half = _healthSlider->Size() / 2;
    // The clip's right edge runs from -half.x to half.x: with a half width of 2, a share of 0.25
    // puts it at -1. A killing hit may give a share below 0, which is drawn as empty.
    const float right = half.x * (2 * Clamp(share, 0, 1) - 1);
    _healthSlider->SetClip({{-half.x, -half.y}, {right, -half.y}, {right, half.y}, {-half.x, half.y}});
}

EnemyVulnerability::EnemyVulnerability(float invulnerabilityTime, float invulnerabilityPercent,
                                       Ref<DestroyRagdollEnemyAnimation> animation, Ref<ICoroutine> coroutine)
    : _invulnerabilityTime(invulnerabilityTime), _invulnerabilityPercent(invulnerabilityPercent) {
    // With a share of 0, even a hit of no damage would open the window.
    if (invulnerabilityPercent <= 0) throw OutOfRangeError("invulnerabilityPercent");
    _animation = Require(animation, "animation");
    _coroutine = Require(coroutine, "coroutine");
}

void EnemyVulnerability::TryMakeInvulnerable(float damageToHealthPercent) {
    if (damageToHealthPercent < _invulnerabilityPercent) return;
    TryDropAnimation();
    _invulnerabilityCoroutine = _coroutine->StartCoroutine(Invulnerability());
}

void EnemyVulnerability::TryDropAnimation() {
    if (!_invulnerabilityCoroutine.IsRunning()) return;
    std::exchange(_invulnerabilityCoroutine, {}).Stop();
    _animation->Hide();
}

Routine EnemyVulnerability::Invulnerability() {
    _isVulnerable = false;
    _animation->Hide();
    co_await Seconds(_invulnerabilityTime);
    // Damage counts again from the start of the slide back, not from its end.
    _isVulnerable = true;
    _animation->Show();
    _invulnerabilityCoroutine = {};
}

DestroyRagdollHealth::DestroyRagdollHealth(float healthValue, Ref<EnemyVulnerability> vulnerability,
                                           Ref<HealthView> healthView, Action onDeathCallback) {
    if (healthValue <= 0) throw OutOfRangeError("healthValue");
    _vulnerability = Require(vulnerability, "vulnerability");
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
    _healthView = Require(healthView, "healthView");
    _maxHealth = _healthValue = healthValue;
}

void DestroyRagdollHealth::TryTakeDamage(float damage) {
    if (damage < 0) throw OutOfRangeError("damage");
    if (IsDead() || !_vulnerability->IsVulnerable()) return;
    _healthValue -= damage;
    _healthView->UpdateHealthView(_healthValue);
    if (IsDead()) {
        _onDeathCallback();
        _vulnerability->TryDropAnimation();
    } else {
        // Measured against the maximum, not what is left: 30 damage out of 100 is 0.3, however
        // hurt the enemy already was.
        _vulnerability->TryMakeInvulnerable(damage / _maxHealth);
    }
}

}  // namespace sandlark::event_modes::destroy
