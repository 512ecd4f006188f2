#include "world/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark::world {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark::world
