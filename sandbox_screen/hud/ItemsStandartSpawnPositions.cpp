/*
 * Works out two spawn points beside the middle of the screen as fractions, and scales them by the
 * canvas's current pixel size at each request. Construct has to run before the points are read.
 */
#include "sandbox_screen/hud/ItemsStandartSpawnPositions.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace sandlark::sandbox_screen {

void ItemsStandartSpawnPositions::Describe(Fields& fields) {
    FIELDS(_mainCanvas, _offsetErrorPercentage);
}

void ItemsStandartSpawnPositions::Construct() {
    const Vec2 middle{1.f / Center, 1.f / Center};
    // With the default of 8 the offset is 0.08, so ragdolls appear at 0.58 of the width and
    // weapons at 0.42, both at half the height.
    const Vec2 offset{_offsetErrorPercentage / OneHundredPercent, 0};
    _ragdollStandartSpawnPosition = middle + offset;
    _weaponStandartSpawnPosition = middle - offset;
}

Vec2 ItemsStandartSpawnPositions::RagdollStandartSpawnPosition() const {
    return _ragdollStandartSpawnPosition * _mainCanvas->PixelSize();
}

Vec2 ItemsStandartSpawnPositions::WeaponStandartSpawnPosition() const {
    return _weaponStandartSpawnPosition * _mainCanvas->PixelSize();
}

}  // namespace sandlark::sandbox_screen
