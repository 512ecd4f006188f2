/*
 * Turns a tap on a target into a hit that lands a moment later. ProjectileLaunch clones a random
 * projectile at a random launch point and wraps the caller's callback, so that a bomb reports its
 * failure first. The clone then chases the target in a coroutine and kills it on arrival.
 */
#include "menu_rewards/tap_game/Projectile.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "menu_rewards/tap_game/BombasticObject.h"
#include "menu_rewards/tap_game/ILevelEnd.h"

namespace sandlark::menu_rewards {

void Projectile::Describe(Fields& fields) {
    FIELDS(_boomParticles);
}

void Projectile::Launch(Ref<BombasticObject> target, float time, float pushPower, Action onBoom) {
    StartCoroutine(Fly(target, time, pushPower, std::move(onBoom)));
}

Routine Projectile::Fly(Ref<BombasticObject> target, float time, float pushPower, Action onBoom) {
    const auto hasTarget = [&] { return target && !target->IsGone(); };
    const Vec2 start = Object().Position();
    for (float elapsed = 0; elapsed < time && hasTarget();) {
        elapsed += Time::Delta();
        // The end point is read again each frame, so a moving target is still met: with a time of
        // 0.1 and 0.05 elapsed, the projectile is halfway between its start and the target's
        // present position. Clamp01 stops a long last frame from overshooting.
        Object().SetPosition(Lerp(start, target->Object().Position(), Clamp01(elapsed / time)));
        co_await NextFrame();
    }
    Destroy(Object());
    if (!hasTarget()) co_return;
    _boomParticles->Object().SetParent(nullptr);
    _boomParticles->Play();
    target->Die(Object().Position(), pushPower);
    if (onBoom) onBoom();
}

void ProjectileLaunch::Describe(Fields& fields) {
    FIELDS(_projectiles, _launchPoints);
}

void ProjectileLaunch::Launch(Ref<BombasticObject> target, float time, float piecePowerPush, Action onBoom) {
    const Ref<Projectile> original = Random::Pick(_projectiles);
    const Ref<Projectile> projectile = Instantiate(original, Random::Pick(_launchPoints)->Position());
    // Read before the flight, because the target has already died when the callback runs.
    const bool isBomb = target->Type() == BombasticType::Bomb;
    projectile->Launch(target, time, piecePowerPush, [levelEnd = _levelEnd, isBomb, onBoom = std::move(onBoom)] {
        if (isBomb) levelEnd->OnFail();
        if (onBoom) onBoom();
    });
}

}  // namespace sandlark::menu_rewards
