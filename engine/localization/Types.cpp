/*
 * Registers the one component type of the localization module with the given registry.
 */
#include "engine/localization/Types.h"

#include "engine/localization/Localization.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<Localization>();
}

}  // namespace sandlark
