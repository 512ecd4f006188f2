#pragma once

#include <optional>

#include "engine/base/Errors.h"

namespace sandlark::core {

/// Borrows a part of the saved record, or fails with its name when the record lacks it.
template <class T>
T& RequireRecord(std::optional<T>& record, const char* name) {
    return Require(record ? &*record : nullptr, name);
}

}  // namespace sandlark::core
