#pragma once

#include "tools/driver/Driver.h"

namespace sandlark::driver {

/// Carries out one line of the driver's language (docs/testing.md) and gives the answer, a line of JSON.
std::string Answer(Driver& driver, const std::string& line);

/// Seconds since 1970 for "2026-01-31T12:00:00Z"; any other form is a `CommandError`.
int64_t ParseTime(const std::string& text);

}  // namespace sandlark::driver
