#include "sandbox_screen/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark::sandbox_screen {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark::sandbox_screen
