/*
 * Lists for `Fields` the type that `Type` reports.
 */
#include "core/entities/SupportEntity.h"

#include "engine/scene/Fields.h"

namespace sandlark::core {

void SupportEntity::Describe(Fields& fields) {
    FIELDS(_type);
}

}  // namespace sandlark::core
