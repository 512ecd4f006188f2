#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::event_modes::stack_and_fight {

/// Makes the stack-and-fight components known to data files.
void RegisterStackAndFightTypes(TypeRegistry& types);

}  // namespace sandlark::event_modes::stack_and_fight
