/*
 * Declares the handler object behind the removal buttons, which joins the items container, the
 * current selection and the action menus.
 */
#pragma once

#include "sandbox_screen/menus/ActionsMenuData.h"
#include "sandbox_screen/menus/SideBarMenuButton.h"

namespace sandlark::world {
class IItemsContainer;
}

namespace sandlark::sandbox_screen {

class ISelectEntity;

/// The buttons that remove the last thing, everything, or the selected thing.
class ItemsCleaner final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<IIconsAnimator> animator, Ref<world::IItemsContainer> itemsContainer,
                   Ref<ISelectEntity> selectEntity, const ActionsMenuData& actionMenus);

private:
    void OnRevertClicked();
    void OnCleanAllClicked();
    void OnCleanOnceClicked();

    SideBarMenuButton _sideBarMenuButton;
    Ref<Button> _revert;
    Ref<Button> _cleanAll;
    // All of these share one handler, so several buttons may remove the selected thing.
    std::vector<Ref<Button>> _cleanOnces;

    // Asked anew at each click, so no entity is kept here between clicks.
    Ref<ISelectEntity> _selectedEntity;
    Ref<world::IItemsContainer> _itemsContainer;
    ActionsMenuData _actionMenus;
};

}  // namespace sandlark::sandbox_screen
