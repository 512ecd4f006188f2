#include "engine/physics/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterPhysicsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
