/*
 * Plays a figure's animation states by name and mirrors its view to face left or right, each
 * through a reference checked at construction.
 */
#include "event_modes/stack_and_fight/BaseAnimator.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::event_modes::stack_and_fight {

BaseAnimator::BaseAnimator(Ref<Animator> animator) : _animator(animator) {
    if (!_animator) throw DeadReferenceError("Animator is null");
}

void BaseAnimator::SetAnimation(std::string_view state) {
    if (Enabled) _animator->Play(state);
}

ViewDirection::ViewDirection(Ref<SceneObject> view) : _view(Require(view, "viewParent")) {}

void ViewDirection::SetDirection(Direction direction) {
    if (direction != Direction::Left && direction != Direction::Right) return;
    const Vec2 scale = _view->LocalScale();
    // Taking the absolute value first makes repeats harmless: x of -2 stays -2 for left and
    // becomes 2 for right.
    const Vec2 facing{std::abs(scale.x) * (direction == Direction::Left ? -1.f : 1.f), scale.y};
    if (facing != scale) _view->SetLocalScale(facing);
}

}  // namespace sandlark::event_modes::stack_and_fight
