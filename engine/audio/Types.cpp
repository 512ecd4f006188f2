/*
 * Adds the audio component, `AudioSource`, to the registry of types.
 */
#include "engine/audio/Types.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

}  // namespace sandlark
