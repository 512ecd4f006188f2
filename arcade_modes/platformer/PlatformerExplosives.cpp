/*
 * Burns a fuse, then sets off one blast that kills a target in reach and throws the bodies around
 * it. A mine adds a button, which its detonator trigger presses by passing on the bodies that
 * enter. Either way the fuse is lit through OnActive. The presenter must construct the explosion
 * first, since the blast uses the body, sprites and sound it hands over.
 */
#include "arcade_modes/platformer/PlatformerExplosives.h"

#include <algorithm>

#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "core/sound/ISoundMaster.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::arcade_modes::platformer {

void PlatformerExplosion::Describe(Fields& fields) {
    FIELDS(_explosionConfig, _explosionEffect, _shadrs);
}

void PlatformerExplosion::Construct(std::vector<Ref<SpriteRenderer>> spriteRenderers, Ref<RigidBody> rigidbody2D,
                                    Ref<core::ISoundMaster> soundMaster) {
    _spriteRenderers = std::move(spriteRenderers);
    _rigidbody2D = rigidbody2D;
    _soundMaster = Require(soundMaster, "soundMaster");
}

void PlatformerExplosion::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    // `_detention` covers a fuse still burning and `_exploded` the time after the blast.
    if (_detention || _exploded) return;
    _detention = StartCoroutine(Detention());
}

Routine PlatformerExplosion::Detention() {
    co_await Seconds(_explosionConfig->ExplosionDelayTime);
    _exploded = true;
    _rigidbody2D->SetType(BodyType::Static);
    _explosionEffect.Play(_explosionConfig->Radius);
    for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) sprite->SetEnabled(false);
    _soundMaster->Play(core::SoundType::Explosion);
    for (const Ref<RigidBody>& shard : _shadrs) shard->Object().SetActive(true);

    const Vec2 center = _rigidbody2D->Position();
    // Reach grows with the object's vertical scale: a radius of 3 at scale 2 covers 6.
    const float radius = _explosionConfig->Radius * _rigidbody2D->Object().LocalScale().y;
    bool struckTarget = false;
    std::vector<Ref<RigidBody>> kept;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius)) {
        // Several colliders may lead to a target, so the flag limits the blast to one Die call.
        if (!struckTarget) {
            if (const Ref<ITarget> target = collider->Object().GetComponent<ITarget>()) {
                struckTarget = true;
                target->Die({}, 0);
            }
        }
        const Ref<RigidBody> body = collider->Object().GetComponent<RigidBody>();
        if (body && body != _rigidbody2D) kept.push_back(body);
    }
    co_await NextFrame();
    for (const Ref<RigidBody>& body : kept) {
        // A frame has passed since the bodies were gathered, so one may be gone by now.
        if (!body) continue;
        const Vec2 away = body->Position() - center;
        const float length = away.Length();
        // The push is equally strong at any distance: a body 3 right and 4 up gets (0.6, 0.8)
        // times Force. One at the very centre has no direction and gets none.
        body->AddImpulse((length < 0.00001f ? Vec2() : away / length) * _explosionConfig->Force);
    }
    co_await Seconds(Delay);
    _rigidbody2D->Object().SetActive(false);
}

void PlatformerMine::Describe(Fields& fields) {
    PlatformerExplosion::Describe(fields);
    FIELDS(_buttonTransform, _collider, _pressureEnabled, _buttonPosition);
}

void PlatformerMine::TryPushButton(const RigidBody& body) {
    if (_hadActivated) return;
    // Speed times mass must reach 1: a mass of 2 at speed 0.4 gives 0.8 and is ignored, at 0.5 it
    // fires. Too light a touch leaves the mine armed.
    if (_pressureEnabled && body.Velocity().Length() * body.Mass() < MaxPressureMass) return;
    _hadActivated = true;
    _buttonTransform->SetLocalPosition(_buttonPosition);
    _collider->SetEnabled(false);
    OnActive({});
}

void PlatformerDetonator::Describe(Fields& fields) {
    FIELDS(_mine);
}

void PlatformerDetonator::OnTriggerEnter(Collider& other) {
    if (const Ref<RigidBody> body = other.Object().GetComponent<RigidBody>()) _mine->TryPushButton(*body);
}

void PlatformerExpolsionPresenter::Describe(Fields& fields) {
    FIELDS(_spriteRenderers, _rigidbody, _explosion);
}

void PlatformerExpolsionPresenter::Construct(Ref<core::ISoundMaster> soundMaster) {
    _explosion->Construct(_spriteRenderers, _rigidbody, soundMaster);
}

}  // namespace sandlark::arcade_modes::platformer
