#include "sandbox_screen/hud/ItemsStandartSpawnPositions.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace sandlark::sandbox_screen {

void ItemsStandartSpawnPositions::Describe(Fields& fields) {
    FIELDS(_mainCanvas, _offsetErrorPercentage);
}

void ItemsStandartSpawnPositions::Construct() {
    constexpr Vec2 Center{0.5f, 0.5f};
    const Vec2 offset{_offsetErrorPercentage / 100, 0};
    _ragdollStandartSpawnPosition = Center + offset;
    _weaponStandartSpawnPosition = Center - offset;
}

Vec2 ItemsStandartSpawnPositions::RagdollStandartSpawnPosition() const {
    return _ragdollStandartSpawnPosition * _mainCanvas->PixelSize();
}

Vec2 ItemsStandartSpawnPositions::WeaponStandartSpawnPosition() const {
    return _weaponStandartSpawnPosition * _mainCanvas->PixelSize();
}

}  // namespace sandlark::sandbox_screen
