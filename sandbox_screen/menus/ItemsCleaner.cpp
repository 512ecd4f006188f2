/*
 * Removes placed things through the items container, for the last one, all of them or the selected
 * one. Each handler also closes the action menus, and only the last kind reads the selection and
 * then clears it.
 */
#include "sandbox_screen/menus/ItemsCleaner.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/menus/SelectEntity.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

void ItemsCleaner::Describe(Fields& fields) {
    FIELDS(_sideBarMenuButton, _revert, _cleanAll, _cleanOnces);
}

void ItemsCleaner::Construct(Ref<IIconsAnimator> /*animator*/, Ref<world::IItemsContainer> itemsContainer,
                             Ref<ISelectEntity> selectEntity, const ActionsMenuData& actionMenus) {
    _itemsContainer = itemsContainer;
    _selectedEntity = selectEntity;
    _actionMenus = actionMenus;
    _revert->Clicked.Add(this, &ItemsCleaner::OnRevertClicked);
    _cleanAll->Clicked.Add(this, &ItemsCleaner::OnCleanAllClicked);
    for (const Ref<Button>& button : _cleanOnces) button->Clicked.Add(this, &ItemsCleaner::OnCleanOnceClicked);
}

void ItemsCleaner::OnRevertClicked() {
    _itemsContainer->RemoveLast();
    _actionMenus.Close();
}

void ItemsCleaner::OnCleanAllClicked() {
    _itemsContainer->RemoveAll();
    _actionMenus.Close();
}

void ItemsCleaner::OnCleanOnceClicked() {
    // Clearing the selection does not tell its menu, so the menus are closed here, even when
    // nothing is selected.
    _actionMenus.Close();
    const Ref<core::ISelectedEntity> entity = _selectedEntity->SelectedEntity();
    if (!entity) return;
    // The whole that the entity belongs to is removed, not just the pressed part. Without a parent
    // nothing is removed, but the selection still ends.
    if (entity->Parent()) _itemsContainer->RemoveTarget(entity->Parent());
    _selectedEntity->Clear();
}

}  // namespace sandlark::sandbox_screen
