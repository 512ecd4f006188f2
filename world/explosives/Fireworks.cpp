/*
 * Drives three fireworks: a rocket that thrusts before it lights its fuse, a box that launches a
 * volley, and a fountain that switches a particle effect. The box picks a random template for each
 * shot, constructs the copy and then activates it through its presenter. It keeps the object of
 * each rocket, so that destroying the box can remove them too.
 */
#include "world/explosives/Fireworks.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "world/explosives/ExplosionPresenter.h"

namespace sandlark::world {

using namespace core;

void FireworkRocket::Describe(Fields& fields) {
    Explosion::Describe(fields);
    FIELDS(_ascendTime, _ascendForce);
}

void FireworkRocket::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    if (!_ascending && !Exploded()) _ascending = StartCoroutine(Ascend());
}

Routine FireworkRocket::Ascend() {
    SetBurning(true);
    // At a force of 10, a frame of 0.02 s adds an impulse of 0.2, so a climb of one second totals
    // about 10 at any frame rate.
    for (float elapsed = 0; elapsed <= _ascendTime; elapsed += Time::Delta()) {
        co_await NextFrame();
        // As a force it would pile up over the frames between two steps: in slow motion, and all through a pause.
        Body().AddImpulse(Object().Up() * (_ascendForce * Time::Delta()));
    }
    // The exhaust is not stopped here, because it goes on through the fuse and ends at the blast.
    Explosion::OnActive(nullptr);
}

void FireworkBox::Describe(Fields& fields) {
    FIELDS(_shotsCount, _shootDelay, _shootPoint, _xShootRange, _rocketTemplates, _spriteRenderer, _emptyBox);
}

void FireworkBox::Construct(Ref<ISoundMaster> soundMaster) {
    _soundMaster = Require(soundMaster, "soundMaster");
}

void FireworkBox::Activate() {
    if (!_launching) _launching = StartCoroutine(Launch());
}

void FireworkBox::OnDestroy() {
    for (const Ref<SceneObject>& rocket : _rockets) Destroy(rocket);
}

Routine FireworkBox::Launch() {
    for (int shot = 0; shot < _shotsCount; ++shot) {
        FireRocket();
        // The wait follows the last rocket too: 9 shots at 0.5 s show the empty box after about
        // 4.5 s.
        co_await Seconds(_shootDelay);
    }
    _spriteRenderer->SetSprite(_emptyBox);
}

void FireworkBox::FireRocket() {
    const Vec2 point = _shootPoint->Position() + Vec2{Random::Range(_xShootRange.x, _xShootRange.y), 0};
    const Ref<ExplosionPresenter> rocket = Instantiate(Random::Pick(_rocketTemplates), point);
    // This must precede the action, because an explosive that is not constructed refuses its fuse.
    rocket->Construct(_soundMaster, false);
    rocket->OnAction(Actions::Active, nullptr, 0);
    _rockets.emplace_back(rocket->Object());
}

void FireworkFountainInteractable::Describe(Fields& fields) {
    FIELDS(_fountainParticle);
}

void FireworkFountainInteractable::Activate() {
    _fountainParticle->Play();
}

void FireworkFountainInteractable::Deactivate() {
    _fountainParticle->Stop();
}

}  // namespace sandlark::world
