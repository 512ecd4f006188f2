#pragma once

#include <string>

namespace sandlark {

/// A fresh identifier: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

}  // namespace sandlark
