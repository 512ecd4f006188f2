#include "world/ragdolls/ShmotSettings.h"

#include "core/entities/Shmot.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void ShmotSettings::Describe(Fields& fields) {
    FIELDS(_head, _chest, _abdomed);
}

void ShmotSettings::SetHead(const core::Shmot& shmot) {
    Dress(*_head, shmot.SpriteHead());
}

void ShmotSettings::SetChest(const core::Shmot& shmot) {
    Dress(*_chest, shmot.SpriteChest());
    Dress(*_abdomed, shmot.SpriteAbdomed());
}

void ShmotSettings::Dress(SceneObject& slot, const Sprite& sprite) {
    slot.SetActive(true);
    slot.GetComponent<SpriteRenderer>()->SetEnabled(true);
    slot.GetComponent<DestructibleSprite>()->SetSprite(sprite);
}

}  // namespace sandlark::world
