/*
 * Makes `Animator` known to the type registry that is passed in.
 */
#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

}  // namespace sandlark
