/*
 * Hides the delete button when constructed and, when its command runs, erases everything in
 * Preferences, not just the saved game.
 */
#include "sandbox_screen/hud/DeleteSave.h"

#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace sandlark::sandbox_screen {

void DeleteSave::Describe(Fields& fields) {
    FIELDS(_deleteSaveButton);
    COMMAND(OnDeleteClicked);
}

void DeleteSave::Construct() {
    _deleteSaveButton->Object().SetActive(false);
}

void DeleteSave::OnDeleteClicked() {
    Preferences::DeleteAll();
}

}  // namespace sandlark::sandbox_screen
