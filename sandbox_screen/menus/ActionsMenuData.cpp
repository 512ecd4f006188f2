/*
 * Closes whichever action menus a screen has, through one array of their common base; empty
 * references are skipped.
 */
#include "sandbox_screen/menus/ActionsMenuData.h"

namespace sandlark::sandbox_screen {

void ActionsMenuData::Close() {
    const Ref<IActionMenuClose> menus[] = {ItemRangeActions, RagdollActions, StructActions, ItemActions, ShmotActions};
    for (const Ref<IActionMenuClose>& menu : menus) {
        if (menu) menu->Close();
    }
}

}  // namespace sandlark::sandbox_screen
