/*
 * Runs a side-bar that shows one page of spawn buttons at a time. Construct lists the pages, binds
 * the buttons, picks the first page, reads the two resting places from the layout and closes the
 * bar. After that each page button goes through Open, and the open/close button through SetOpen.
 * Both work on _lastOpened, the page in use, while _hasAnyOpenedMenu remembers whether the bar is
 * open.
 */
#include "sandbox_screen/menus/ItemsMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "sandbox_screen/menus/SelectEntity.h"

namespace sandlark::sandbox_screen {

using namespace core;

void ItemButtons::Describe(Fields& fields) {
    FIELDS(OpenCloseButton, RagdollsButton, ClothesItemButton, MeleeItemsButton, RangeItemsButton, ExplosionItemsButton,
           ChemicalItemsButton, LightVehicleItemsButton, HeavyVehicleItemsButton, StructsItemsButton, BlockItemButton,
           NatureItemButton, BackItemButton);
}

void ItemMenus::Describe(Fields& fields) {
    FIELDS(RagdollsMenu, ClothesMenu, MeleeItemsMenu, RangeItemsMenu, ExplosionItemsMenu, ChemicalItemsMenu,
           LightVehicleItemsMenu, HeavyVehicleItemsMenu, StructsItemsMenu, BlockMenu, NatureMenu, BackMenu);
}

// The list holds copies of the pages as they are when this runs, so later changes to the members
// do not reach it. Its order must match FirstMenuType, which indexes it: Melee is the third name,
// so it has to find the melee page at index 2.
void ItemMenus::Init() {
    _menuDatas = {RagdollsMenu,
                  ClothesMenu,
                  MeleeItemsMenu,
                  RangeItemsMenu,
                  ExplosionItemsMenu,
                  ChemicalItemsMenu,
                  LightVehicleItemsMenu,
                  HeavyVehicleItemsMenu,
                  StructsItemsMenu,
                  BlockMenu,
                  NatureMenu,
                  BackMenu};
}

void ItemsMenu::Describe(Fields& fields) {
    FIELDS(_iconHide, _iconHide2, _frame, _openCloseButton, _buttons, _firstMenu, _menus, SideBarMenuButton);
}

void ItemsMenu::Construct(Ref<IIconsAnimator> animator, Ref<ISelectActionMenu> selectActionMenu) {
    _animator = animator;
    _selectActionMenu = selectActionMenu;
    _menus.Init();

    _openCloseButton->Clicked.Add(this, &ItemsMenu::HideOrShow);
    _buttons.RagdollsButton->Clicked.Add(this, &ItemsMenu::OnRagdollsClicked);
    _buttons.ClothesItemButton->Clicked.Add(this, &ItemsMenu::OnClothesClicked);
    _buttons.MeleeItemsButton->Clicked.Add(this, &ItemsMenu::OnMeleeClicked);
    _buttons.RangeItemsButton->Clicked.Add(this, &ItemsMenu::OnRangeClicked);
    _buttons.ExplosionItemsButton->Clicked.Add(this, &ItemsMenu::OnExplosionClicked);
    _buttons.ChemicalItemsButton->Clicked.Add(this, &ItemsMenu::OnChemicalClicked);
    _buttons.LightVehicleItemsButton->Clicked.Add(this, &ItemsMenu::OnLightVehicleClicked);
    _buttons.HeavyVehicleItemsButton->Clicked.Add(this, &ItemsMenu::OnHeavyVehicleClicked);
    _buttons.StructsItemsButton->Clicked.Add(this, &ItemsMenu::OnStructsClicked);
    _buttons.BlockItemButton->Clicked.Add(this, &ItemsMenu::OnBlockClicked);
    _buttons.NatureItemButton->Clicked.Add(this, &ItemsMenu::OnNatureClicked);
    _buttons.BackItemButton->Clicked.Add(this, &ItemsMenu::OnBackClicked);

    // The index below is unchecked, so a value that names no page must be stopped here. The list
    // is also empty until Init has run.
    if (NameOf(_firstMenu).empty()) throw OutOfRangeError("firstMenuType");
    Choose(_menus.MenuDatas()[static_cast<size_t>(_firstMenu)]);
    // Both places are read before CloseMenu uses them to move a page. Read later, a page already
    // on its way would give a wrong place.
    _showPosition = _menus.RagdollsMenu.Menu->Object().LocalPosition();
    _hidePosition = _menus.MeleeItemsMenu.Menu->Object().LocalPosition();
    SideBarMenuButton.Construct(
        animator, [this] { OpenMenu(); }, [this] { CloseMenu(); });
    // The open flag starts as true and Choose marks its page as opened, so this call brings flags,
    // icons and frame to the closed state.
    CloseMenu();
}

void ItemsMenu::Dispose() {
    if (_openCloseButton) _openCloseButton->Clicked.Clear();
}

void ItemsMenu::OpenLastMenu() {
    _animator->OpenImmiedetely(_lastOpened.Menu, _showPosition);
    _lastOpened.IsOpened = true;
    _animator->SetColor(_lastOpened.ButtonFrame);
}

// _hasAnyOpenedMenu is left alone here and in OpenLastMenu, so the open/close button still toggles
// from the state of the bar and not of the page.
void ItemsMenu::CloseLastMenu() {
    _animator->Reset(_lastOpened.ButtonFrame);
    _animator->CloseImmiedetely(_lastOpened.Menu, _hidePosition);
    _lastOpened.IsOpened = false;
}

void ItemsMenu::ReverseIcons(bool isFliped) {
    _animator->FlipIcons(_menus.MenuDatas(), isFliped);
}

void ItemsMenu::SetOpen(bool isOpen) {
    _iconHide2->Object().SetActive(isOpen);
    _iconHide->Object().SetActive(!isOpen);
    _frame->SetTint(isOpen ? Color::Red() : Color::White());
    _hasAnyOpenedMenu = _lastOpened.IsOpened = isOpen;
    if (isOpen) {
        _animator->Open(_lastOpened.Menu, _showPosition);
    } else {
        _animator->Close(_lastOpened.Menu, _hidePosition);
    }
    // Opening and closing the bar both end the action menu that is open.
    CloseActionMenu();
}

void ItemsMenu::Open(const MenuData& page) {
    if (page.IsOpened) return;
    // The old page has to be closed before Choose overwrites _lastOpened, or nothing would
    // remember which page to put away.
    CloseLastMenu();
    Choose(page);
    CloseActionMenu();
    // The exchange marks the bar as open and yields its former state. With the bar already open
    // the pages swap at once; from a closed bar the new page comes in through Open.
    if (std::exchange(_hasAnyOpenedMenu, true)) {
        _animator->OpenImmiedetely(page.Menu, _showPosition);
    } else {
        _animator->Open(page.Menu, _showPosition);
    }
}

void ItemsMenu::Choose(const MenuData& page) {
    _lastOpened = page;
    _lastOpened.IsOpened = true;
    _animator->SetColor(page.ButtonFrame);
}

void ItemsMenu::CloseActionMenu() {
    if (const Ref<IActionMenuClose> menu = _selectActionMenu->CurrentActionMenu()) menu->Close();
}

}  // namespace sandlark::sandbox_screen
