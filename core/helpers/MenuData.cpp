/*
 * Lists a page's icons, scroll area, button frame and open flag for `Fields`.
 */
#include "core/helpers/MenuData.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"

namespace sandlark::core {

void MenuData::Describe(Fields& fields) {
    FIELDS(Icons, Menu, ButtonFrame, IsOpened);
}

}  // namespace sandlark::core
