#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::app {

/// Makes every component of the engine and the game known to data files.
void RegisterAllTypes(TypeRegistry& types);

}  // namespace sandlark::app
