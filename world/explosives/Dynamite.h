#pragma once

#include "engine/physics/PhysicsListener.h"
#include "world/explosives/Explosion.h"

namespace sandlark::world {

/// A lamp that blinks between two colours.
class Indicator {
public:
    void Describe(Fields& fields);
    void Change();
    /// Shows or hides it.
    void Activate(bool value);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Color _firstColor;
    Color _secondColor;
};

/// Blinks for a while and then lights its fuse. Its first contact starts it too.
class Dynamite final : public Explosion, public IPhysicsListener {
public:
    /// It blinks until this many seconds have been exceeded.
    static constexpr float DetonationTime = 3.5f;
    /// Seconds in each colour.
    static constexpr float Delay = 0.1f;

    void Describe(Fields& fields) override;
    void OnActive(std::function<void(bool)> onWeaponed) override;

private:
    void OnCollisionEnter(const Collision&) override { OnActive(nullptr); }
    Routine Blink();

    Indicator _indicator;
    Coroutine _blinking;
};

}  // namespace sandlark::world
