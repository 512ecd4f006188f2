#include "engine/ui/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterUiTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
