#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::arcade_modes::slingshot {

/// Makes the slingshot's components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::arcade_modes::slingshot
