#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::event_modes::ninja {

/// Makes the ninja run's components known to data files.
void RegisterNinjaTypes(TypeRegistry& types);

}  // namespace sandlark::event_modes::ninja
