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

// The parts of the sandbox screen that the six-step tutorial points at, hides and watches.
namespace sandlark::sandbox_screen {

/// The tiles of one page of the side-bar, of which the tutorial offers one.
struct SpawnButtons {
    void Describe(Fields& fields);

    void Show() const;
    /// All but the offered one.
    void Hide() const;

    Ref<SceneObject> Offered;
    /// A picture of the offered thing, which travels with the hand. The ragdolls have none.
    Ref<SceneObject> Example;
    std::vector<Ref<SceneObject>> All;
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

struct ToolsButtons {
    void Describe(Fields& fields);

    Ref<CanvasGroup> Drawer;
    Ref<Button> SteelBar;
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
