/*
 * Lists the moving part and block flag for `Fields`, without run-time state.
 */
#include "core/entities/Entity.h"

#include "engine/scene/Fields.h"

namespace sandlark::core {

void Entity::Describe(Fields& fields) {
    FIELDS(_movingPart, _isBlock);
}

}  // namespace sandlark::core
