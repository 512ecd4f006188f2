/*
 * Declares the function that adds the platform types to a registry.
 */
#pragma once

namespace sandlark {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace sandlark
