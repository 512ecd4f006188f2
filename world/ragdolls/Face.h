#pragma once

#include <string>

#include "engine/art/Sprite.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class DestructibleSprite;
class Fields;
}  // namespace sandlark

namespace sandlark::world {

/// A ragdoll's head shows how it feels: a wince for a while after each hit, and its last look once it is dead.
/// The other looks are pieces beside the head's own, with the same pivot, and are read at their first use.
class Face {
public:
    void Describe(Fields& fields);
    void Construct(ICoroutine& host);

    void Wince();
    void Die();
    /// Limp until it is healed, looking as if dead.
    void Faint();
    /// Healed or come round: the calm look again.
    void Calm();

private:
    static constexpr float WinceTime = 0.9f;

    void Show(const std::string& name);
    Routine Relax();

    Ref<DestructibleSprite> _skin;
    std::string _hurt;
    std::string _dead;

    ICoroutine* _host = nullptr;
    std::string _calm;
    Coroutine _relaxing;
    bool _isDead = false;
};

}  // namespace sandlark::world
