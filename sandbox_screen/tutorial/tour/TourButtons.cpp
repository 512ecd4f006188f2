/*
 * Shows or hides the tiles of each tour menu while sparing one offered tile. The SetShown methods
 * differ mainly in their lists and their offered tile, and all go through ShowTiles. The tool,
 * settings and action groups have only their fields listed here.
 */
#include "sandbox_screen/tutorial/tour/TourButtons.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

// The offered tile is changed only if others holds it. Say others holds Axe and one more tile, and
// Axe is offered: with shown false Axe is switched on and the other off, with shown true both go
// on. An offered tile that others lacks keeps its state.
void ShowTiles(std::initializer_list<Ref<SceneObject>> tiles, const std::vector<Ref<SceneObject>>& others, bool shown,
               Ref<SceneObject> offered) {
    for (const Ref<SceneObject>& tile : tiles) tile->SetActive(shown);
    for (const Ref<SceneObject>& tile : others) tile->SetActive(shown || tile == offered);
}

void RagdollButtons::Describe(Fields& fields) {
    FIELDS(Yellow, Blue, Hagy, Green, Friend, Brown, Eye, Chainsaw, Others);
}

void RagdollButtons::SetShown(bool shown) const {
    ShowTiles({Blue, Hagy, Green, Friend, Brown, Eye, Chainsaw}, Others, shown, Yellow);
}

void ItemsMenuButtons::Describe(Fields& fields) {
    FIELDS(MeleeButton, RangeButton, RagdollButton, ExplosionButton, ChemicalButton, StructsButton);
    FIELDS(Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools, Others);
}

void ItemsMenuButtons::SetShown(bool shown) const {
    // Ragdoll is the offered tile and may be missing from Others, so showing switches it on by
    // itself. Hiding does not switch it off.
    if (shown) Ragdoll->SetActive(true);
    ShowTiles({Melee, Range, Explosion, Chemical, Structs, Tools}, Others, shown, Ragdoll);
}

void MeleeButtons::Describe(Fields& fields) {
    FIELDS(AxeExample, Axe, Knife, Katana, Speare, Stick, Others);
}

// Axe stays out of the first list, where hiding would switch it off; AxeExample is not touched.
void MeleeButtons::SetShown(bool shown) const {
    ShowTiles({Knife, Katana, Speare, Stick}, Others, shown, Axe);
}

void RangeButtons::Describe(Fields& fields) {
    FIELDS(WeaponExample, AK47, Pistol, Shotgun, Lazergun, Crossbow, Machinegun, Others);
}

void RangeButtons::SetShown(bool shown) const {
    ShowTiles({Pistol, Shotgun, Lazergun, Crossbow, Machinegun}, Others, shown, AK47);
}

void ExplosionButtons::Describe(Fields& fields) {
    FIELDS(DynamiteExample, Dynamite, Granade, Mine, Others);
}

void ExplosionButtons::SetShown(bool shown) const {
    ShowTiles({Granade, Mine}, Others, shown, Dynamite);
}

void ChemicalButtons::Describe(Fields& fields) {
    FIELDS(SyringeExample, Heal, Death, Others);
}

void ChemicalButtons::SetShown(bool shown) const {
    ShowTiles({Heal}, Others, shown, Death);
}

void StructButtons::Describe(Fields& fields) {
    FIELDS(BoxExample, Box, HorizontalBrick, HorizontalSteelRod, VerticalBrick, VerticalSteelRod, Brick, OneTon,
           Others);
}

// A new tile has to go into this list or into Others, or else neither showing nor hiding reaches
// it.
void StructButtons::SetShown(bool shown) const {
    ShowTiles({HorizontalBrick, HorizontalSteelRod, VerticalBrick, VerticalSteelRod, Brick, OneTon}, Others, shown,
              Box);
}

void ToolsButtons::Describe(Fields& fields) {
    FIELDS(SteelBar, Drawer);
}

void SettingsMenuButtons::Describe(Fields& fields) {
    FIELDS(CleanAll);
}

void ActionMenuButtons::Describe(Fields& fields) {
    FIELDS(RangeActionMenu, RagdollActionMenu, ItemsActionMenu);
    FIELDS(ActiveRange, ChageGravity, AutoAim, ActiveRagoll, AutoAttackRagoll, ActiveItems);
}

}  // namespace sandlark::sandbox_screen
