#include "core/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark::core {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark::core
