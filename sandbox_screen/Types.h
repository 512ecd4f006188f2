#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::sandbox_screen {

/// Makes this module's components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::sandbox_screen
