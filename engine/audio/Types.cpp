#include "engine/audio/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterAudioTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark
