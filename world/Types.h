#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::world {

/// Makes this module's components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::world
