/*
 * Declares the one call that registers this mode's component types.
 */
#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes::pixel_action {

void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes::pixel_action
