#include "engine/localization/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterLocalizationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
