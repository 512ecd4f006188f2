/*
 * Holds the settings of a group and describes showing and hiding as commands, each of which sets
 * them all together.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace sandlark {

void CanvasGroup::Describe(Fields& fields) {
    FIELDS(_alpha, _interactable, _blocksRaycasts);
    COMMAND(Show);
    COMMAND(Hide);
}

void CanvasGroup::SetShown(bool shown) {
    _alpha = shown ? 1 : 0;
    _interactable = _blocksRaycasts = shown;
}

}  // namespace sandlark
