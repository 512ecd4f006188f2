#pragma once

#include <climits>
#include <cstdint>

namespace sandlark::core {

/// A sum that stops at the ends of `int`. For stored counters, which may hold any value.
constexpr int SaturatingAdd(int value, int amount) {
    const int64_t sum = int64_t{value} + amount;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace sandlark::core
