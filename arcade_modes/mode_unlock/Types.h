#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes::mode_unlock {

/// Makes the mode buttons and the windows that open the arcade modes known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes::mode_unlock
