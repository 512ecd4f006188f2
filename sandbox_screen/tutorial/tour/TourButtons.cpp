#include "sandbox_screen/tutorial/tour/TourButtons.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

void SpawnButtons::Describe(Fields& fields) {
    FIELDS(Offered, Example, All);
}

void SpawnButtons::Show() const {
    for (const Ref<SceneObject>& tile : All) tile->SetActive(true);
}

void SpawnButtons::Hide() const {
    for (const Ref<SceneObject>& tile : All) tile->SetActive(tile == Offered);
}

void ItemsMenuButtons::Describe(Fields& fields) {
    FIELDS(MeleeButton, RangeButton, RagdollButton, ExplosionButton, ChemicalButton, StructsButton);
    FIELDS(Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools, Others);
}

void ItemsMenuButtons::SetShown(bool shown) const {
    if (shown) Ragdoll->SetActive(true);
    for (const Ref<SceneObject>& button : {Melee, Range, Explosion, Chemical, Structs, Tools}) button->SetActive(shown);
    for (const Ref<SceneObject>& button : Others) button->SetActive(shown);
}

void ToolsButtons::Describe(Fields& fields) {
    FIELDS(Drawer, SteelBar);
}

void SettingsMenuButtons::Describe(Fields& fields) {
    FIELDS(CleanAll);
}

void ActionMenuButtons::Describe(Fields& fields) {
    FIELDS(RangeActionMenu, RagdollActionMenu, ItemsActionMenu);
    FIELDS(ActiveRange, ChageGravity, AutoAim, ActiveRagoll, AutoAttackRagoll, ActiveItems);
}

}  // namespace sandlark::sandbox_screen
