/*
 * Runs a once-only blink ahead of the ordinary fuse: activation starts a coroutine, which flips
 * the lamp's colour and then hands over to the base class.
 */
#include "world/explosives/Dynamite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void Indicator::Describe(Fields& fields) {
    FIELDS(_spriteRenderer, _firstColor, _secondColor);
}

void Indicator::Change() {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor() == _firstColor ? _secondColor : _firstColor);
}

void Indicator::Activate(bool value) {
    _spriteRenderer->SetEnabled(value);
}

void Dynamite::Describe(Fields& fields) {
    Explosion::Describe(fields);
    FIELDS(_indicator);
}

void Dynamite::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    if (!_blinking && !Exploded()) _blinking = StartCoroutine(Blink());
}

Routine Dynamite::Blink() {
    _indicator.Activate(true);
    // Each round counts 0.2 s, so rounds start at 0, 0.2 and so on up to 3.4: 18 in all, or about
    // 3.6 s.
    for (float elapsed = 0; elapsed <= DetonationTime; elapsed += 2 * Delay) {
        _indicator.Change();
        co_await Seconds(Delay);
        _indicator.Change();
        co_await Seconds(Delay);
    }
    _indicator.Activate(false);
    // Named by its class, because a virtual call would return to the override above and stop at
    // _blinking.
    Explosion::OnActive(nullptr);
}

}  // namespace sandlark::world
