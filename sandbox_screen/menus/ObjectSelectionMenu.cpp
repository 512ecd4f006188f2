#include "sandbox_screen/menus/ObjectSelectionMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"

namespace sandlark::sandbox_screen {

void ObjectSelectionMenu::OnPointerEnter() {
    Area().SetEnabled(true);
}

void ObjectSelectionMenu::OnPointerExit() {
    Area().SetEnabled(false);
}

void ObjectSelectionMenu::OnLateUpdate() {
    // A page shown while its scrolling is blocked would otherwise keep the bar of when it was last scrolled.
    if (!Area().Enabled()) Area().ShowPosition();
}

ScrollArea& ObjectSelectionMenu::Area() const {
    return *Object().GetComponent<ScrollArea>();
}

void ActionSelectionMenu::OnPointerExit() {
    Area().SetNormalizedPosition(Clamp01(Area().NormalizedPosition()));
    ObjectSelectionMenu::OnPointerExit();
}

void ItemsSelectionMenu::Describe(Fields& fields) {
    FIELDS(_scrollbar);
}

void ItemsSelectionMenu::BlockScroll() {
    _scrollbar->SetValue(Clamp01(_scrollbar->Value()));
    Area().SetEnabled(false);
}

}  // namespace sandlark::sandbox_screen
