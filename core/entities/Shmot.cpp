/*
 * Lists the wearable's type and its three sprites for `Fields`.
 */
#include "core/entities/Shmot.h"

#include "engine/scene/Fields.h"

namespace sandlark::core {

void Shmot::Describe(Fields& fields) {
    FIELDS(_type, _spriteHead, _spriteChest, _spriteAbdomed);
}

}  // namespace sandlark::core
