#include "menu_rewards/Types.h"

#include "engine/scene/TypeRegistry.h"

namespace sandlark::menu_rewards {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace sandlark::menu_rewards
