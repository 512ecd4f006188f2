#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class CanvasGroup;
class Fields;
class Image;
class SceneObject;
}  // namespace sandlark

// How a tutorial tells what the player has opened.
namespace sandlark::sandbox_screen {

/// The side-bar tints the frame of the chosen category and leaves the others white.
bool IsCategoryOpen(Ref<Image> frame);
bool IsMenuVisible(Ref<CanvasGroup> menu);

/// The spawn side-bar: the frames of six categories, their pages, and a tile of each.
struct ActivitiesItemsMenus {
    void Describe(Fields& fields);

    /// True while none of the categories is open.
    bool CheckOpenMenu() const;
    /// The tile of the open category, or else the ragdoll's.
    Ref<SceneObject> DetermineActiveButton() const;
    void Hide() const;

    Ref<Image> RagdollsMenu, MeleeItemsMenu, RangeItemsMenu, ExplosionItemsMenu, ChemicalItemsMenu, StructsItemsMenu;
    Ref<Image> RagdollsScrollMenu, MeleeItemsScrollMenu, RangeItemsScrollMenu, ExplosionItemsScrollMenu,
        ChemicalItemsScrollMenu, StructsItemsScrollMenu;
    Ref<SceneObject> OfficeGuy, FirstMeleeItem, FirstRangeItem, FirstExplosionItem, FirstChemicalItem, FirstStructsItem;
};

/// Four action menus, each with the buttons that the hand visits: at least four.
struct ActionsMenus {
    using Buttons = std::vector<Ref<SceneObject>>;

    void Describe(Fields& fields);

    /// True while none of the menus is visible.
    bool CheckOpenActions() const;
    /// The buttons of the visible menu, or else the ragdoll's.
    const Buttons& DetermineActiveAction() const;

    Ref<CanvasGroup> RagdollActions, RangeItemsActions, ItemsActions, StructsActions;
    Buttons RagdollBypassButtons, RangeItemsRagdollBypassButtons, ItemsBypassButtons, StructsBypassButtons;
};

}  // namespace sandlark::sandbox_screen
