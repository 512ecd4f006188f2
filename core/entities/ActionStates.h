/*
 * Holds the on-off toggles and the radius of an entity's action menu. One interface only reads
 * them, a second adds the changes, and a single list implements both. A toggle's reference doubles
 * as its key: the getter returns the array slot itself, and ChangeState looks for that address.
 */
#pragma once

#include <array>

#include "engine/scene/Ref.h"

namespace sandlark::core {

NAMED_ENUM(ActionState, Disable, Enable);

/// One toggle of an entity's action menu.
struct ActionStateData {
    bool IsEnabled() const { return Current == ActionState::Enable; }

    // Clean relies on this default: it fills the slots with fresh toggles, which are thus off.
    ActionState Current = ActionState::Disable;
};

/// An entity's toggles, to be read.
class IActionStatesList {
public:
    virtual ~IActionStatesList() = default;

    // The getters return references into the list, so a caller that holds one sees later changes
    // and must not use it after the list is gone.
    virtual const ActionStateData& Active() const = 0;
    virtual const ActionStateData& AutoAttack() const = 0;
    virtual const ActionStateData& AutoAim() const = 0;
    virtual const ActionStateData& Freeze() const = 0;
    virtual const ActionStateData& ChangeGravity() const = 0;
    virtual const ActionStateData& CameraFollow() const = 0;
    virtual const ActionStateData& Resize() const = 0;
    virtual const ActionStateData& Walk() const = 0;
    virtual const ActionStateData& Sit() const = 0;
    virtual const ActionStateData& AutoPickUp() const = 0;
    virtual float Radius() const = 0;
};

/// An entity's toggles, to be changed.
class IActionStates : public IActionStatesList {
public:
    virtual void ChangeRadius(float radius) = 0;
    /// `toggle` is one of its own: `states.ChangeState(states.Walk(), true)`.
    virtual void ChangeState(const ActionStateData& toggle, bool isEnabled) = 0;
    /// Switches all off and resets the radius.
    virtual void Clean() = 0;
};

class ActionStatesList final : public Tracked, public IActionStates {
public:
    // The radius at the start and again after Clean.
    static constexpr float MinRadius = 5;

    // Each getter needs an index of its own: two with the same one would switch together. The
    // order is free, since nothing else reads the slots by number.
    const ActionStateData& Sit() const override { return _actions[0]; }
    const ActionStateData& Walk() const override { return _actions[1]; }
    const ActionStateData& Active() const override { return _actions[2]; }
    const ActionStateData& Resize() const override { return _actions[3]; }
    const ActionStateData& Freeze() const override { return _actions[4]; }
    const ActionStateData& AutoAim() const override { return _actions[5]; }
    const ActionStateData& AutoAttack() const override { return _actions[6]; }
    const ActionStateData& CameraFollow() const override { return _actions[7]; }
    const ActionStateData& ChangeGravity() const override { return _actions[8]; }
    const ActionStateData& AutoPickUp() const override { return _actions[9]; }
    float Radius() const override { return _radius; }

    void ChangeRadius(float radius) override { _radius = radius; }
    void ChangeState(const ActionStateData& toggle, bool isEnabled) override;
    void Clean() override;

private:
    // A further toggle needs a further slot; index 10 would lie past the end.
    std::array<ActionStateData, 10> _actions;
    float _radius = MinRadius;
};

}  // namespace sandlark::core
