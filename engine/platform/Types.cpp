/*
 * Adds the platform's component type, AdScreen, to a given type registry.
 */
#include "engine/platform/Types.h"

#include "engine/platform/AdScreen.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<AdScreen>();
}

}  // namespace sandlark
