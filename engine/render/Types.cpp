/*
 * Adds the rendering components to the given `TypeRegistry`, one call for each class in
 * alphabetical order; a class added here needs its header included above.
 */
#include "engine/render/Types.h"

#include "engine/render/Camera.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<DamageStamp>();
    types.Add<DestructibleSprite>();
    types.Add<LineRenderer>();
    types.Add<Parallax>();
    types.Add<ParticleEffect>();
    types.Add<SortingGroup>();
    types.Add<SpriteRenderer>();
    types.Add<VirtualCamera>();
}

}  // namespace sandlark
