/*
 * Shows a ragdoll's hat and jacket and remembers what lies under them. PutOn adds to the list and
 * draws the new piece over the old; TakeOff removes a piece from any depth and redraws the topmost
 * one left of that type, or hides its slots.
 */
#include "world/ragdolls/ShmotSettings.h"

#include <algorithm>

#include "core/entities/Shmot.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void ShmotSettings::Describe(Fields& fields) {
    FIELDS(_head, _chest, _abdomed);
}

// Bypasses _worn, so TakeOff cannot bring back a sprite set this way.
void ShmotSettings::SetHead(const core::Shmot& shmot) {
    Dress(*_head, shmot.SpriteHead());
}

void ShmotSettings::SetChest(const core::Shmot& shmot) {
    Dress(*_chest, shmot.SpriteChest());
    Dress(*_abdomed, shmot.SpriteAbdomed());
}

void ShmotSettings::PutOn(Ref<core::Shmot> shmot) {
    _worn.push_back(shmot);
    Dress(*shmot);
}

void ShmotSettings::TakeOff(const core::Shmot& shmot) {
    // Dead references go too, because the search below reads the type of every entry left.
    std::erase_if(_worn, [&](const Ref<core::Shmot>& worn) { return !worn || worn.Get() == &shmot; });
    // Searched from the newest: with hats A and then B on, removing B shows A again, and removing
    // A leaves B showing.
    const auto under = std::ranges::find_if(_worn.rbegin(), _worn.rend(),
                                            [&](const Ref<core::Shmot>& worn) { return worn->Type() == shmot.Type(); });
    if (under != _worn.rend()) return Dress(**under);
    if (shmot.Type() == core::Shmot::Hat) _head->SetActive(false);
    if (shmot.Type() == core::Shmot::Jacket) {
        _chest->SetActive(false);
        _abdomed->SetActive(false);
    }
}

void ShmotSettings::Dress(const core::Shmot& shmot) {
    if (shmot.Type() == core::Shmot::Hat) SetHead(shmot);
    if (shmot.Type() == core::Shmot::Jacket) SetChest(shmot);
}

void ShmotSettings::Dress(SceneObject& slot, const Sprite& sprite) {
    slot.SetActive(true);
    slot.GetComponent<SpriteRenderer>()->SetEnabled(true);
    slot.GetComponent<DestructibleSprite>()->SetSprite(sprite);
}

}  // namespace sandlark::world
