#pragma once

#include "engine/scene/Ref.h"

namespace sandlark::core {

class ISelectedEntity;

/// The buttons of the action menus.
NAMED_ENUM(Actions, None, Active, AutoAttack, AutoAim, Freeze, ChangeGravity, CameraFollow, Flip, SetTeam, Resize,
           Clean, Walk, Sit, CleanAnim, ChangedRadius, AutoPickUp, Rotate);

/// An entity that has an action menu. Which of the interfaces below it implements decides which menu.
class IAction {
public:
    virtual ~IAction() = default;

    /// `entity` is the part that was selected; `radius` is the menu's current one.
    virtual void OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) = 0;
};

class IItemsAction : public virtual IAction {};
/// Firearms.
class IItemsRangeAction : public virtual IAction {};
/// Also counts towards the limit of ragdolls.
class IRagdollAction : public virtual IAction {};
/// Outfits.
class IShmotAction : public virtual IAction {};
class IStructsAction : public virtual IAction {};

/// Carries out actions on an entity's behalf.
class IActionHandler {
public:
    virtual ~IActionHandler() = default;

    virtual void OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) = 0;
};

/// The actions that the handlers of items and ragdolls have in common.
class ActionsHandler : public IActionHandler {
protected:
    virtual void Active() {}
    virtual void Clean() {}
    virtual void Clean(Ref<ISelectedEntity> /*entity*/) {}
    virtual void Freeze(Ref<ISelectedEntity> entity) = 0;
    virtual void ChangeGravity() = 0;
    virtual void CameraFollow(Ref<ISelectedEntity> entity) = 0;
    virtual void Flip() = 0;
    virtual void Resize() = 0;
};

}  // namespace sandlark::core
