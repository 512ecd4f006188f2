/*
 * Reads from the screen which category or action menu the player has opened, keeping no state of
 * its own. A category counts as open by the tint of its frame, an action menu by the alpha of its
 * canvas group. The Check methods turn these readings into a condition to wait on, and the
 * Determine methods pick the matching tile or buttons, with the ragdoll's as the fallback.
 */
#include "sandbox_screen/tutorial/ScreenReadings.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

bool IsCategoryOpen(Ref<Image> frame) {
    const Color tint = frame->Tint();
    float distance = 0;
    // Sums the squared distance from white over four channels, alpha included. White gives 0 and
    // counts as closed; red at 0.5 gives 0.25 and counts as open. A rounding error of 0.000001
    // gives about 1e-12, which stays below the threshold.
    for (const float channel : {tint.r, tint.g, tint.b, tint.a}) distance += (channel - 1) * (channel - 1);
    return distance >= 1e-10f;
}

bool IsMenuVisible(Ref<CanvasGroup> menu) {
    return menu->Alpha() > 0;
}

void ActivitiesItemsMenus::Describe(Fields& fields) {
    FIELDS(RagdollsMenu, MeleeItemsMenu, RangeItemsMenu, ExplosionItemsMenu, ChemicalItemsMenu, StructsItemsMenu);
    FIELDS(RagdollsScrollMenu, MeleeItemsScrollMenu, RangeItemsScrollMenu, ExplosionItemsScrollMenu,
           ChemicalItemsScrollMenu, StructsItemsScrollMenu);
    FIELDS(OfficeGuy, FirstMeleeItem, FirstRangeItem, FirstExplosionItem, FirstChemicalItem, FirstStructsItem);
}

bool ActivitiesItemsMenus::CheckOpenMenu() const {
    for (const Ref<Image>& frame :
         {RagdollsMenu, MeleeItemsMenu, RangeItemsMenu, ExplosionItemsMenu, ChemicalItemsMenu, StructsItemsMenu}) {
        if (IsCategoryOpen(frame)) return false;
    }
    return true;
}

// The first tinted frame in this order wins. The ragdoll frame needs no test, because OfficeGuy is
// also the fallback.
Ref<SceneObject> ActivitiesItemsMenus::DetermineActiveButton() const {
    if (IsCategoryOpen(MeleeItemsMenu)) return FirstMeleeItem;
    if (IsCategoryOpen(RangeItemsMenu)) return FirstRangeItem;
    if (IsCategoryOpen(ExplosionItemsMenu)) return FirstExplosionItem;
    if (IsCategoryOpen(ChemicalItemsMenu)) return FirstChemicalItem;
    if (IsCategoryOpen(StructsItemsMenu)) return FirstStructsItem;
    return OfficeGuy;
}

void ActivitiesItemsMenus::Hide() const {
    RagdollsMenu->SetTint(Color::White());
    for (const Ref<Image>& page : {RagdollsScrollMenu, MeleeItemsScrollMenu, RangeItemsScrollMenu,
                                   ExplosionItemsScrollMenu, ChemicalItemsScrollMenu, StructsItemsScrollMenu}) {
        page->Object().SetActive(false);
    }
}

void ActionsMenus::Describe(Fields& fields) {
    FIELDS(RagdollActions, RagdollBypassButtons, RangeItemsActions, RangeItemsRagdollBypassButtons, ItemsActions,
           ItemsBypassButtons, StructsActions, StructsBypassButtons);
}

bool ActionsMenus::CheckOpenActions() const {
    return !IsMenuVisible(RagdollActions) && !IsMenuVisible(RangeItemsActions) && !IsMenuVisible(ItemsActions) &&
           !IsMenuVisible(StructsActions);
}

// The reference is to a member, so it holds no longer than this object.
const ActionsMenus::Buttons& ActionsMenus::DetermineActiveAction() const {
    if (IsMenuVisible(RangeItemsActions)) return RangeItemsRagdollBypassButtons;
    if (IsMenuVisible(ItemsActions)) return ItemsBypassButtons;
    if (IsMenuVisible(StructsActions)) return StructsBypassButtons;
    return RagdollBypassButtons;
}

}  // namespace sandlark::sandbox_screen
