/*
 * Describes the colour and the ray target switch that graphics share.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace sandlark {

void Graphic::Describe(Fields& fields) {
    FIELDS(_color, _rayTarget);
}

}  // namespace sandlark
