#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class Canvas;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// The screen points at which things appear that are let go over the interface: either side of the middle.
class ItemsStandartSpawnPositions {
public:
    void Describe(Fields& fields);

    void Construct();
    Vec2 RagdollStandartSpawnPosition() const;
    Vec2 WeaponStandartSpawnPosition() const;

private:
    /// Divides the screen's size into its middle.
    static constexpr float Center = 2;
    static constexpr float OneHundredPercent = 100;

    Ref<Canvas> _mainCanvas;
    /// Of the screen's width.
    float _offsetErrorPercentage = 8;

    /// Fractions of the screen, which stay right when the window changes size.
    Vec2 _ragdollStandartSpawnPosition;
    Vec2 _weaponStandartSpawnPosition;
};

}  // namespace sandlark::sandbox_screen
