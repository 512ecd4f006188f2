/*
 * Turns a press into a selection and opens the first action menu that fits it. OnClicked ends the
 * old selection's menu, finds the entity under the press and tries the menus in turn, while Update
 * drops a selection whose entity has gone. The selected entity and its menu are shared with the
 * rest of the screen through two small interfaces.
 */
#include "sandbox_screen/menus/SelectEntity.h"

#include "core/camera/CameraFollow.h"
#include "core/entities/Entity.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "sandbox_screen/menus/ItemsMenu.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

/// Destroyed, shattered, blown up, or hidden like an outfit that is being worn.
bool IsGone(Ref<ISelectedEntity> entity) {
    // No entity counts as gone too, so callers need no null check of their own.
    if (!entity || !entity->Transform().IsActive()) return true;
    const Ref<Entity> whole = entity->Parent().As<Entity>();
    return entity->Parent().IsDead() || (whole && whole->CheckBroken());
}

}  // namespace

SelectEntity::SelectEntity(Ref<IInput> input, Ref<IRayCaster> rayCaster, Ref<IItemsMenu> itemsMenu,
                           Ref<ICameraFollow> cameraFollow, const ActionsMenuData& actionMenus)
    : _actionMenus(actionMenus),
      _input(Require(input, "input")),
      _rayCaster(Require(rayCaster, "rayCaster")),
      _itemsMenu(Require(itemsMenu, "itemsMenu")),
      _cameraFollow(Require(cameraFollow, "cameraFollow")) {
    _input->StartedClick.Add(this, &SelectEntity::OnClicked);
}

void SelectEntity::Dispose() {
    if (_input) _input->StartedClick.Remove(this);
}

void SelectEntity::Update() {
    if (!IsGone(_selectedEntity)) return;
    // Clear only forgets the menu, so it has to be closed and its camera icon reset before that.
    if (_currentActionMenu) {
        _currentActionMenu->Close();
        _currentActionMenu->ReserCameraFollowIcon();
    }
    Clear();
}

void SelectEntity::Clear() {
    _selectedEntity = nullptr;
    _currentActionMenu = nullptr;
}

template <class TAction>
bool SelectEntity::TryOpen(Ref<IActionMenu<TAction>> menu) {
    const Ref<TAction> action = _selectedEntity->Parent().As<TAction>();
    if (action && menu) {
        _currentActionMenu = menu;
        menu->Open(_selectedEntity, action);
    }
    return static_cast<bool>(action);
}

void SelectEntity::OnClicked(Vec2 position) {
    // A press on the interface is left to it; otherwise pressing a button of the action menu would
    // close that menu.
    if (!_rayCaster->TryGetUI<Component>(position).empty()) return;
    if (_currentActionMenu) _currentActionMenu->Close();
    if (_selectedEntity) _selectedEntity->OnReseted();

    const Ref<ISelectedEntity> entity = _placement && _placement->IsPlacing()
                                            ? _rayCaster->TryGetEntityUnder<ISelectedEntity>(position)
                                            : _rayCaster->TryGetEntity<ISelectedEntity>(position);
    // A press on nothing has closed the menu by now, yet the last entity and menu stay held until
    // they are replaced or cleared.
    if (IsGone(entity)) return;
    _cameraFollow->Reset(false);
    // This still means the former menu, so it must come before TryOpen replaces it.
    if (_currentActionMenu) _currentActionMenu->ReserCameraFollowIcon();

    _selectedEntity = entity;
    entity->OnSelected();
    _itemsMenu->OnActionMenuOpened();
    // The first matching kind ends the chain, so the order decides for a thing that fits several.
    TryOpen(_actionMenus.RagdollActions) || TryOpen(_actionMenus.ItemRangeActions) ||
        TryOpen(_actionMenus.ItemActions) || TryOpen(_actionMenus.StructActions) || TryOpen(_actionMenus.ShmotActions);
}

}  // namespace sandlark::sandbox_screen
