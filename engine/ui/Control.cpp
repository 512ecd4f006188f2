/*
 * Decides usability from the component being live and its object passing the interface's
 * interactable check.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"

namespace sandlark {

void Control::Describe(Fields& fields) {
    FIELDS(_interactable);
}

bool Control::IsUsable() const {
    return IsLive() && Ui::IsInteractable(Object());
}

}  // namespace sandlark
