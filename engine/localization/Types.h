#pragma once

namespace sandlark {

class TypeRegistry;

/// Makes this module's components known to data files.
void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace sandlark
