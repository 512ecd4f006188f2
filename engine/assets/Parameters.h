#pragma once

#include "engine/assets/Value.h"

namespace sandlark {

/// Marks an object that extends a template; `$name` within it is its name.
inline constexpr char InstanceMark[] = "$$instance";

/// The tree of the object `name` with every "$parameter" and "${parameter}" replaced and the declarations removed.
Value SubstituteParameters(const Value& node, const std::string& name);

/// Catches a misspelt parameter: one that `node` sets, `base` does not declare and nothing in `merged` reads.
void CheckNewParametersAreUsed(const Value& node, const Value& base, const Value& merged);

}  // namespace sandlark
