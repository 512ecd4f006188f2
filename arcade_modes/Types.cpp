#include "arcade_modes/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes {

void RegisterTypes(TypeRegistry&) {}

}  // namespace sandlark::arcade_modes
