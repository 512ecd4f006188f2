#include "core/unlocks/FlappyCountdown.h"

#include <algorithm>
#include <cmath>

namespace sandlark::core {

std::optional<Date> ReadCountdownStart(std::string_view text) {
    // The zero date is what any text that is not a date reads as.
    const Date start = Date::Parse(text);
    if (start == Date()) return std::nullopt;
    return start;
}

bool CountdownIsOver(Date start, double hours) {
    return static_cast<double>(Date::Now() - start) / Date::SecondsPerHour > hours;
}

int64_t CountdownSecondsLeft(Date start, double hours) {
    const double left = hours * Date::SecondsPerHour - static_cast<double>(Date::Now() - start);
    return static_cast<int64_t>(std::max(0.0, std::floor(left)));
}

}  // namespace sandlark::core
