#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "event_modes/stack_and_fight/Grid.h"

namespace sandlark {
class Animator;
class SceneObject;
}  // namespace sandlark

namespace sandlark::event_modes::stack_and_fight {

/// The clips of a character or an enemy, by their states' names. Once it is off, it plays nothing more.
class BaseAnimator final {
public:
    static constexpr std::string_view Die = "Die";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view PushbackStart = "PushbackStart";
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view AttackRun = "AttackRun";
    static constexpr std::string_view ClubAttack = "ClubAttack";

    /// None fails with "Animator is null".
    explicit BaseAnimator(Ref<Animator> animator);

    /// Plays the state from its beginning.
    void SetAnimation(std::string_view state);

    bool Enabled = true;

private:
    Ref<Animator> _animator;
};

/// Turns a figure, which is drawn facing right, to the left or the right.
class ViewDirection final {
public:
    explicit ViewDirection(Ref<SceneObject> view);

    /// Up and down leave it as it faces.
    void SetDirection(Direction direction);

private:
    Ref<SceneObject> _view;
};

}  // namespace sandlark::event_modes::stack_and_fight
