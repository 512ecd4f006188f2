#pragma once

#include "core/helpers/MenuData.h"
#include "sandbox_screen/menus/SideBarMenuButton.h"
#include "sandbox_screen/windows/IClosedWindow.h"

namespace sandlark::sandbox_screen {

class ISelectActionMenu;

/// The spawn side-bar, as the rest of the screen sees it.
class IItemsMenu {
public:
    virtual ~IItemsMenu() = default;

    /// These show and hide the current page at once, and leave the bar itself where it is.
    virtual void OpenLastMenu() = 0;
    virtual void CloseLastMenu() = 0;
    virtual void ReverseIcons(bool isFliped) = 0;
    virtual void OnActionMenuOpened() = 0;
};

/// The buttons that choose a page.
struct ItemButtons {
    void Describe(Fields& fields);

    Ref<Button> OpenCloseButton;
    Ref<Button> RagdollsButton, ClothesItemButton, MeleeItemsButton, RangeItemsButton, ExplosionItemsButton,
        ChemicalItemsButton, LightVehicleItemsButton, HeavyVehicleItemsButton, StructsItemsButton, BlockItemButton,
        NatureItemButton, BackItemButton;
};

/// The pages of spawn buttons.
class ItemMenus {
public:
    void Describe(Fields& fields);
    void Init();
    /// All of them, once `Init` has run.
    const std::vector<core::MenuData>& MenuDatas() const { return _menuDatas; }

    core::MenuData RagdollsMenu, ClothesMenu, MeleeItemsMenu, RangeItemsMenu, ExplosionItemsMenu, ChemicalItemsMenu,
        LightVehicleItemsMenu, HeavyVehicleItemsMenu, StructsItemsMenu, BlockMenu, NatureMenu, BackMenu;

private:
    std::vector<core::MenuData> _menuDatas;
};

/// The pages that may be shown first, in the order of all pages.
NAMED_ENUM(FirstMenuType, Ragdoll, Clothes, Melee, Range, Explosive, Chemicals, LightVehicle, HeavyVehicle, Struct);

/// The spawn side-bar: one page of spawn buttons at a time. In the layout the ragdolls' page lies where pages are
/// shown, and the melee page where they wait.
class ItemsMenu final : public Tracked, public IItemsMenu, public IClosedWindow {
public:
    void Describe(Fields& fields);

    void Construct(Ref<IIconsAnimator> animator, Ref<ISelectActionMenu> selectActionMenu);
    void Dispose();

    void OpenLastMenu() override;
    void CloseLastMenu() override;
    void ReverseIcons(bool isFliped) override;
    void OnActionMenuOpened() override {}
    void Close() override { CloseLastMenu(); }

    sandbox_screen::SideBarMenuButton SideBarMenuButton;

private:
    void HideOrShow() { SetOpen(!_hasAnyOpenedMenu); }
    void OpenMenu() { SetOpen(true); }
    void CloseMenu() { SetOpen(false); }
    void SetOpen(bool isOpen);
    void OnRagdollsClicked() { Open(_menus.RagdollsMenu); }
    void OnClothesClicked() { Open(_menus.ClothesMenu); }
    void OnMeleeClicked() { Open(_menus.MeleeItemsMenu); }
    void OnRangeClicked() { Open(_menus.RangeItemsMenu); }
    void OnExplosionClicked() { Open(_menus.ExplosionItemsMenu); }
    void OnChemicalClicked() { Open(_menus.ChemicalItemsMenu); }
    void OnLightVehicleClicked() { Open(_menus.LightVehicleItemsMenu); }
    void OnHeavyVehicleClicked() { Open(_menus.HeavyVehicleItemsMenu); }
    void OnStructsClicked() { Open(_menus.StructsItemsMenu); }
    void OnBlockClicked() { Open(_menus.BlockMenu); }
    void OnNatureClicked() { Open(_menus.NatureMenu); }
    void OnBackClicked() { Open(_menus.BackMenu); }
    /// Shows a page instead of the one shown last.
    void Open(const core::MenuData& page);
    void Choose(const core::MenuData& page);
    void CloseActionMenu();

    /// The icons of the open/close button while the bar is closed, and while it is open.
    Ref<Image> _iconHide;
    Ref<Image> _iconHide2;
    Ref<Image> _frame;
    Ref<Button> _openCloseButton;
    ItemButtons _buttons;
    FirstMenuType _firstMenu = FirstMenuType::Ragdoll;
    ItemMenus _menus;

    Vec2 _hidePosition;
    Vec2 _showPosition;
    core::MenuData _lastOpened;
    Ref<IIconsAnimator> _animator;
    Ref<ISelectActionMenu> _selectActionMenu;
    bool _hasAnyOpenedMenu = true;
};

}  // namespace sandlark::sandbox_screen
