#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes {

/// Makes the arcade modes' components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes
