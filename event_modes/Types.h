#pragma once

namespace sandlark {
class TypeRegistry;
}

namespace sandlark::event_modes {

/// Makes the event modes' components known to data files.
void RegisterTypes(TypeRegistry& types);

namespace archer {
void RegisterTypes(TypeRegistry& types);
}
namespace path_drawing {
void RegisterTypes(TypeRegistry& types);
}
namespace rescue {
void RegisterTypes(TypeRegistry& types);
}
namespace shoot {
void RegisterTypes(TypeRegistry& types);
}

namespace destroy {
void RegisterTypes(TypeRegistry& types);
}

namespace spear {
void RegisterTypes(TypeRegistry& types);
}

}  // namespace sandlark::event_modes
