/*
 * Turns impacts and blasts into damage and brings both to one place, which plays the sound, lowers
 * the health and shows the outcome.
 */
#include "world/items/structures/DestructionItemSystem.h"

#include "core/sound/ISoundMaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/items/structures/ShardCutter.h"

namespace sandlark::world {

using namespace core;

void DestructionConfig::Describe(Fields& fields) {
    FIELDS(Health, DamageRate);
}

void DestructionItemSystem::Describe(Fields& fields) {
    FIELDS(_config, _detector, _sprite);
}

void DestructionItemSystem::Construct(Ref<ISoundMaster> sound, SoundType type) {
    _sound = sound;
    _type = type;
    // The config keeps the full health, which the threshold for cracks is reckoned from.
    _health = _config->Health;
    if (_detector) _detector->Construct(this);
}

void DestructionItemSystem::OnCollided(CollidedItemData& data) {
    // With a mass of 2, a rate of 1, an own speed of 3 and another's of 5, this gives 25 / 5 + 9 =
    // 14, and the damage is 14 * 2 / 2 = 14.
    const float squaredSpeed = data.OtherVelocity.SquaredLength() / Devide + data.SelfVelocity.SquaredLength();
    Hit(data, squaredSpeed * data.ItemBody->Mass() / 2 * _config->DamageRate);
}

void DestructionItemSystem::OnBlast(float force) {
    if (_detector) Hit(_detector->CollidedData(), force * BlastRate);
}

void DestructionItemSystem::Hit(CollidedItemData& data, float damage) {
    if (damage < MinDamage || !data.IsWhole) return;

    if (_sound) _sound->Play(_type);
    TakeDamage(damage);
    if (_health <= 0) {
        // The whole's collider goes off first, or the shards would appear inside it. Its renderer
        // is only hidden, so the cutter can still read it.
        data.Disable();
        data.Shards->Shatter();
        _isBroken = true;
    } else if (_health <= _config->Health / Devide) {
        data.Renderer->SetSprite(_sprite);
    }
}

void DestructionItemSystem::TakeDamage(float damage) {
    if (_health > 0) _health -= damage;
}

}  // namespace sandlark::world
