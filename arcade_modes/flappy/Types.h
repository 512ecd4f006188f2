#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes::flappy {

/// Makes the tap-to-fly run's components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes::flappy
