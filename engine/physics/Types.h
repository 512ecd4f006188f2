#pragma once

namespace sandlark {

class TypeRegistry;

/// Makes this module's components known to data files.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace sandlark
