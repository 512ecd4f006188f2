/*
 * Groups references to side-bar buttons so that a tutorial can switch a whole set with one call.
 * Show and Hide differ only in the flag that they hand to the private SetShown. A button added to
 * such a set must also go into the lists of Describe and SetShown in the source file.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class Fields;
class Image;
class SceneObject;
}  // namespace sandlark

// Buttons of the side-bar that a tutorial may show and hide together.
namespace sandlark::sandbox_screen {

struct FirstSandboxRagdollButton {
    void Describe(Fields& fields);

    Ref<SceneObject> RagdollButton;
};

struct LockedSandboxRagdollButtons {
    void Describe(Fields& fields);
    // Const, since the switch changes the objects referred to and not the references held here.
    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    Ref<SceneObject> Soldier, Astronaut, Biker, Cop, Gasmask, Punk, Robot, Yeti;

private:
    void SetShown(bool isShown) const;
};

struct LockedItemsButtons {
    void Describe(Fields& fields);
    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    Ref<SceneObject> SpeareButton, LasergunButton, CrossbowButton, MineButton, HealSiryngeButton, OneTonButton;

private:
    void SetShown(bool isShown) const;
};

/// The frames and the buttons of seven categories.
struct ActivitiesItemsMenuButtons {
    void Describe(Fields& fields);
    void Show() const { SetShown(true); }
    void ShowOnlyRagdolls() const;
    void Hide() const { SetShown(false); }

    // Show and Hide do not go through these frames, only through the scene objects below.
    Ref<Image> RagdollButton, MeleeButton, RangeButton, ExplosionButton, ChemicalButton, StructsButton, ToolsButton;
    Ref<SceneObject> Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools;

private:
    void SetShown(bool isShown) const;
};

}  // namespace sandlark::sandbox_screen
