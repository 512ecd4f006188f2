/*
 * Keeps a character's hit points, passes hits from its colliders to them and animates the health
 * bar. A collider's TakeDamage forwards to the shared EventHealth, which reports the new value and
 * then, at 0 or below, the death. The view turns a reported value into a share of the maximum and
 * moves the slider there in fixed steps.
 */
#include "event_modes/level_flow/EventHealth.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/base/Math.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace sandlark::event_modes {

using namespace core;

void EventHealth::Describe(Fields& fields) {
    FIELDS(_health, _healthUserList);
}

void EventHealth::Construct(std::function<void(float)> onHealthUpdateCallback, Action onDeathCallback) {
    _onHealthUpdateCallback = std::move(onHealthUpdateCallback);
    _onDeathCallback = std::move(onDeathCallback);
    CurrentHealth = _health;
    // Each user keeps the address of this object, so it must stay in place while they can be hit.
    for (const Ref<IEventHealthUser>& user : CollisionIgnoreList()) user->Construct(*this);
}

void EventHealth::TakeDamage(float damage) {
    if (damage < 0) throw OutOfRangeError("damage");
    if (CurrentHealth <= 0) return;
    CurrentHealth -= damage;
    // The value goes out before the death. From 10, hits of 4 and 7 report 6 and then -1, and the
    // second also reports death; a further hit stops at the check above.
    if (_onHealthUpdateCallback) _onHealthUpdateCallback(CurrentHealth);
    if (CurrentHealth <= 0 && _onDeathCallback) _onDeathCallback();
}

std::vector<Ref<IEventHealthUser>> EventHealth::CollisionIgnoreList() const {
    std::vector<Ref<IEventHealthUser>> users;
    for (const Ref<Component>& user : _healthUserList) users.push_back(user.Cast<IEventHealthUser>());
    return users;
}

void EventHealthUser::TakeDamage(float damage) {
    // Throws on a hit that comes before EventHealth::Construct has linked this collider.
    Require(_health, "health").TakeDamage(damage);
}

void ParticleEventHealthUser::Describe(Fields& fields) {
    FIELDS(_hitParticle, _particleExistTime);
}

void ParticleEventHealthUser::TakeDamage(float damage) {
    EventHealthUser::TakeDamage(damage);
    _hitParticle->Play();
    if (_particleExistTime == 0) return;
    // Drops the earlier countdown so that time runs from the latest hit: with 3 seconds, hits at 0
    // and 2 stop the effect at 5.
    _particleCoroutine.Stop();
    _particleCoroutine = StartCoroutine(StopLater());
}

Routine ParticleEventHealthUser::StopLater() {
    co_await Seconds(_particleExistTime);
    _hitParticle->Stop();
}

void EventHealthView::Describe(Fields& fields) {
    FIELDS(_canvasGroup, _healthSlider, _healthUpdateTime);
}

void EventHealthView::Construct(float maxHealth, Ref<ICoroutine> coroutine) {
    // The maximum is the divisor in UpdateHealthView.
    if (maxHealth <= 0) throw OutOfRangeError("maxHealth");
    _coroutine = Require(coroutine, "coroutine");
    _maxHealth = maxHealth;
    _healthSlider->SetValue(1);
}

void EventHealthView::UpdateHealthView(float currentHealth) {
    _healthUpdateCoroutine.Stop();
    _healthUpdateCoroutine = _coroutine->StartCoroutine(Animate(currentHealth / _maxHealth));
}

Routine EventHealthView::Animate(float target) {
    // Starts from the value on display, so a hit during an animation continues from there without
    // a jump.
    const float start = _healthSlider->Value();
    for (float time = 0; time <= _healthUpdateTime;) {
        co_await NextFixedStep();
        time += Time::FixedDelta;
        // The last step can overshoot the duration, and the clamp holds it at the target. Going
        // from 1 to 0.6 in 0.5 seconds, the bar stands at 0.8 after 0.25.
        _healthSlider->SetValue(start + Clamp01(time / _healthUpdateTime) * (target - start));
    }
    if (_healthSlider->Value() <= 0) ExtentionsCanvases::DisableGroup(_canvasGroup);
}

void EventHealthView::Reset() {
    // A running animation would overwrite the full bar, and could hide it again.
    _healthUpdateCoroutine.Stop();
    ExtentionsCanvases::EnableGroup(_canvasGroup);
    _healthSlider->SetValue(1);
}

}  // namespace sandlark::event_modes
