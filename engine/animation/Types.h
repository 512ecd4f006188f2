#pragma once

namespace sandlark {

class TypeRegistry;

/// Makes this module's components known to data files.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace sandlark
