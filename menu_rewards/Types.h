#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::menu_rewards {

/// Makes this module's components known to data files.
void RegisterTypes(TypeRegistry& types);

}  // namespace sandlark::menu_rewards
