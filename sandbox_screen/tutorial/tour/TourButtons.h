#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
class Image;
class SceneObject;
}  // namespace sandlark

// The parts of the sandbox screen that the six-step tutorial points at, hides and watches. Of each page of the
// side-bar a step offers one tile, which is never hidden; an example is a picture of the offered thing that travels
// with the hand while a drag is shown. `Others` holds the page's tiles that the record does not name, so that hiding
// leaves the offered tile alone on its page.
namespace sandlark::sandbox_screen {

/// Shows or hides the tiles of a page, but the offered one.
void ShowTiles(std::initializer_list<Ref<SceneObject>> tiles, const std::vector<Ref<SceneObject>>& others, bool shown,
               Ref<SceneObject> offered);

struct RagdollButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `Yellow`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> Yellow, Blue, Hagy, Green, Friend, Brown, Eye, Chainsaw;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

/// The side-bar's categories: the frames that tell which is open, and the buttons.
struct ItemsMenuButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but the ragdolls'.
    void Hide() const { SetShown(false); }

    Ref<Image> MeleeButton, RangeButton, RagdollButton, ExplosionButton, ChemicalButton, StructsButton;
    Ref<SceneObject> Ragdoll, Melee, Range, Explosion, Chemical, Structs, Tools;
    /// The categories that no step visits.
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct MeleeButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `Axe`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> AxeExample, Axe, Knife, Katana, Speare, Stick;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct RangeButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `AK47`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> WeaponExample, AK47, Pistol, Shotgun, Lazergun, Crossbow, Machinegun;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct ExplosionButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `Dynamite`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> DynamiteExample, Dynamite, Granade, Mine;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct ChemicalButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `Death`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> SyringeExample, Heal, Death;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct StructButtons {
    void Describe(Fields& fields);

    void Show() const { SetShown(true); }
    /// All but `Box`.
    void Hide() const { SetShown(false); }

    Ref<SceneObject> BoxExample, Box, HorizontalBrick, HorizontalSteelRod, VerticalBrick, VerticalSteelRod, Brick,
        OneTon;
    std::vector<Ref<SceneObject>> Others;

private:
    void SetShown(bool shown) const;
};

struct ToolsButtons {
    void Describe(Fields& fields);

    Ref<Button> SteelBar;
    /// The tools button keeps its colour, so the tools count as open while this takes input.
    Ref<CanvasGroup> Drawer;
};

struct SettingsMenuButtons {
    void Describe(Fields& fields);

    Ref<Button> CleanAll;
};

struct ActionMenuButtons {
    void Describe(Fields& fields);

    Ref<CanvasGroup> RangeActionMenu, RagdollActionMenu, ItemsActionMenu;
    Ref<Button> ActiveRange, ChageGravity, AutoAim, ActiveRagoll, AutoAttackRagoll, ActiveItems;
};

}  // namespace sandlark::sandbox_screen
