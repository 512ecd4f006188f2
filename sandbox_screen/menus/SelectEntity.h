#pragma once

#include "engine/base/Math.h"
#include "sandbox_screen/menus/ActionsMenuData.h"

namespace sandlark::core {
class ICameraFollow;
class IInput;
class IRayCaster;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class IItemsMenu;

/// Holds the entity that was selected last.
class ISelectEntity {
public:
    virtual ~ISelectEntity() = default;

    virtual Ref<core::ISelectedEntity> SelectedEntity() const = 0;
    /// Forgets it and its menu, without telling either.
    virtual void Clear() = 0;
};

/// Whether a tile is chosen, so that a tap on free space places a copy of it.
class ITapPlacement {
public:
    virtual ~ITapPlacement() = default;

    virtual bool IsPlacing() const = 0;
};

/// Holds the action menu that was opened last.
class ISelectActionMenu {
public:
    virtual ~ISelectActionMenu() = default;

    virtual Ref<IActionMenuClose> CurrentActionMenu() const = 0;
};

/// Selects the entity that is pressed, and opens the action menu of its kind.
class SelectEntity final : public Tracked, public ISelectEntity, public ISelectActionMenu {
public:
    SelectEntity(Ref<core::IInput> input, Ref<core::IRayCaster> rayCaster, Ref<IItemsMenu> itemsMenu,
                 Ref<core::ICameraFollow> cameraFollow, const ActionsMenuData& actionMenus);

    void Dispose();
    /// While it places, a press selects only what it lands on, not what lies a few pixels beside it.
    void SetPlacement(Ref<ITapPlacement> placement) { _placement = placement; }
    /// Once a frame: ends the selection of an entity that is gone.
    void Update();

    Ref<core::ISelectedEntity> SelectedEntity() const override { return _selectedEntity; }
    Ref<IActionMenuClose> CurrentActionMenu() const override { return _currentActionMenu; }
    void Clear() override;

private:
    void OnClicked(Vec2 position);
    /// Whether the selected entity is of that menu's kind, even if the screen has no such menu.
    template <class TAction>
    bool TryOpen(Ref<IActionMenu<TAction>> menu);

    ActionsMenuData _actionMenus;
    Ref<core::IInput> _input;
    Ref<core::IRayCaster> _rayCaster;
    Ref<IItemsMenu> _itemsMenu;
    Ref<core::ICameraFollow> _cameraFollow;
    Ref<ITapPlacement> _placement;

    Ref<IActionMenuClose> _currentActionMenu;
    Ref<core::ISelectedEntity> _selectedEntity;
};

}  // namespace sandlark::sandbox_screen
