#pragma once

#include <string>

#include "core/entities/ContentTypes.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class Animator;
}

namespace sandlark::world {

/// The weapon whose arm poses this one is held and swung with; many are their own.
core::ItemsType PoseFamilyOf(core::ItemsType weaponType);

/// Plays a driven ragdoll's arm poses, which are named after their family and may end in a variant's number.
class HandAnimation {
public:
    HandAnimation(Ref<Animator> animator, ICoroutine& host) : _animator(animator), _host(host) {}

    /// The routine ends with the variant's clip; without one, the family's plain pose plays and it is empty.
    Coroutine PlayAttackAnimation(core::ItemsType weaponType, int variant);
    void Clean();
    void RepeatLastAnimation();

private:
    Ref<Animator> _animator;
    ICoroutine& _host;
    std::string _lastAnimation;
};

}  // namespace sandlark::world
