/*
 * Switches the companion with the group each frame: on at an alpha above 0, off at 0.
 */
#include "menu_rewards/main_menu/GroupCompanion.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::menu_rewards {

void GroupCompanion::Describe(Fields& fields) {
    FIELDS(_group, _companion);
}

void GroupCompanion::OnUpdate() {
    _companion->SetActive(_group->Alpha() > 0);
}

}  // namespace sandlark::menu_rewards
