/*
 * Connects explosives to the item system: construction passes the sprites, main body and sound on
 * to the Explosion, whose exploded state then counts as broken.
 */
#include "world/explosives/ExplosionPresenter.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/explosives/Grenade.h"

namespace sandlark::world {

using namespace core;

void ExplosionPresenter::Describe(Fields& fields) {
    ItemPresenter::Describe(fields);
    FIELDS(_explosion, _spriteRenderers);
}

void ExplosionPresenter::OnEnable() {
    // No sound master is passed, which Explosion accepts by blasting silently; without
    // construction its fuse would never light.
    if (!HasConstructed() && Object().GetComponent<GrenadeBullet>()) Construct(nullptr, false);
}

void ExplosionPresenter::ConstructKind(Ref<ISoundMaster> sound, bool /*isFliped*/) {
    _explosion->Construct(_spriteRenderers, MainBody(), sound, _soundType);
}

void ExplosionPresenter::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    // The object stays active for two seconds after the blast, so actions could still arrive in
    // that time.
    if (!CheckBroken()) ItemPresenter::OnAction(action, entity, radius);
}

void ExplosiveStructsPresenter::Describe(Fields& fields) {
    StructsPresenter::Describe(fields);
    FIELDS(_explosion, _spriteRenderers, _blastSoundType);
}

void ExplosiveStructsPresenter::ConstructKind(Ref<ISoundMaster> sound, bool /*isFliped*/) {
    _explosion->Construct(_spriteRenderers, MainBody(), sound, _blastSoundType);
}

}  // namespace sandlark::world
