#pragma once

#include "core/entities/Actions.h"
#include "sandbox_screen/windows/IClosedWindow.h"

namespace sandlark::sandbox_screen {

/// An action menu of any kind.
class IActionMenuClose {
public:
    virtual ~IActionMenuClose() = default;

    virtual void Close() = 0;
    /// Tells its entity that the camera no longer follows it.
    virtual void ReserCameraFollowIcon() = 0;
};

/// The menu for the entities that are a `TAction`.
template <class TAction>
class IActionMenu : public virtual IActionMenuClose {
public:
    /// `entity` is the part that was pressed, and `action` the whole that it belongs to.
    virtual void Open(Ref<core::ISelectedEntity> entity, Ref<TAction> action) = 0;
};

/// The action menus of a screen; any of them may be absent.
struct ActionsMenuData final : IClosedWindow {
    void Close() override;

    Ref<IActionMenu<core::IItemsRangeAction>> ItemRangeActions;
    Ref<IActionMenu<core::IRagdollAction>> RagdollActions;
    Ref<IActionMenu<core::IStructsAction>> StructActions;
    Ref<IActionMenu<core::IItemsAction>> ItemActions;
    Ref<IActionMenu<core::IShmotAction>> ShmotActions;
};

}  // namespace sandlark::sandbox_screen
