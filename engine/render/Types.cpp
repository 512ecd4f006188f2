#include "engine/render/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterRenderTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
