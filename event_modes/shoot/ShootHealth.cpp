/*
 * Counts hit points down and reports when they run out.
 */
#include "event_modes/shoot/ShootHealth.h"

namespace sandlark::event_modes::shoot {

ShootHealth::ShootHealth(int maxHealth, Action onDeathCallback)
    : _onDeathCallback(Require(std::move(onDeathCallback), "onDeathCallback")), _currentHealth(maxHealth) {
    if (maxHealth <= 0) throw OutOfRangeError("maxHealth");
}

void ShootHealth::TakeDamage(int damage) {
    if (damage <= 0) throw OutOfRangeError("damage");
    // Damage after death is ignored, so that the callback cannot run a second time.
    if (_currentHealth <= 0) return;
    _currentHealth -= damage;
    if (_currentHealth <= 0) _onDeathCallback();
}

}  // namespace sandlark::event_modes::shoot
