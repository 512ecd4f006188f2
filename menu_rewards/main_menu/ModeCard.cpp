#include "menu_rewards/main_menu/ModeCard.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace sandlark::menu_rewards {

void ModeCard::Describe(Fields& fields) {
    FIELDS(_scene, _button, _comingSoon);
}

void ModeCard::OnLoaded() {
    const bool exists = SceneManager::Exists(NameOf(_scene));
    _comingSoon->SetActive(!exists);
    _button->SetInteractable(exists);
    // A locked button that stayed enabled would darken the whole illustration.
    _button->SetEnabled(exists);
}

}  // namespace sandlark::menu_rewards
