/*
 * Switches fixed groups of side-bar objects on or off together, each SetShown passing its own list
 * to one local helper.
 */
#include "sandbox_screen/tutorial/ButtonSets.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

namespace {

// Every reference is followed without a test, so all the fields of a set must be filled before it
// is shown or hidden.
void SetActive(std::initializer_list<Ref<SceneObject>> buttons, bool active) {
    for (const Ref<SceneObject>& button : buttons) button->SetActive(active);
}

}  // namespace

void FirstSandboxRagdollButton::Describe(Fields& fields) {
    FIELDS(RagdollButton);
}

void LockedSandboxRagdollButtons::Describe(Fields& fields) {
    FIELDS(Soldier, Astronaut, Biker, Cop, Gasmask, Punk, Robot, Yeti);
}

void LockedSandboxRagdollButtons::SetShown(bool isShown) const {
    SetActive({Soldier, Astronaut, Biker, Cop, Gasmask, Punk, Robot, Yeti}, isShown);
}

void LockedItemsButtons::Describe(Fields& fields) {
    FIELDS(SpeareButton, LasergunButton, CrossbowButton, MineButton, HealSiryngeButton, OneTonButton);
}

void LockedItemsButtons::SetShown(bool isShown) const {
    SetActive({SpeareButton, LasergunButton, CrossbowButton, MineButton, HealSiryngeButton, OneTonButton}, isShown);
}

void ActivitiesItemsMenuButtons::Describe(Fields& fields) {
    FIELDS(RagdollButton, MeleeButton, RangeButton, ExplosionButton, ChemicalButton, StructsButton, ToolsButton);
    FIELDS(Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools);
}

void ActivitiesItemsMenuButtons::ShowOnlyRagdolls() const {
    // Hide goes first because it switches the ragdoll button off with the rest; in the other order
    // none of the seven would stay on.
    Hide();
    Ragdoll->SetActive(true);
}

void ActivitiesItemsMenuButtons::SetShown(bool isShown) const {
    // The list holds the scene objects, not the Image fields.
    SetActive({Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools}, isShown);
}

}  // namespace sandlark::sandbox_screen
