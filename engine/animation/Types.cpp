#include "engine/animation/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterAnimationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
