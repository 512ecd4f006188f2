/*
 * Converts between UTC text of one fixed form and the seconds a Date holds, by way of the C
 * calendar functions.
 */
#include "engine/storage/Date.h"

#include <fmt/core.h>

#include <charconv>
#include <ctime>

#include "engine/scene/Time.h"

namespace sandlark {

Date Date::Now() {
    return FromUnixTime(Time::UnixTime());
}

Date Date::Parse(std::string_view text) {
    // The length check keeps the fixed offsets below within the text.
    if (text.size() != std::string_view("0001-01-01T00:00:00Z").size()) return {};
    const auto number = [text](size_t start, size_t digits) {
        int value = 0;
        // Without a leading digit, value stays 0.
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    std::tm parts{.tm_sec = number(17, 2),
                  .tm_min = number(14, 2),
                  .tm_hour = number(11, 2),
                  .tm_mday = number(8, 2),
                  .tm_mon = number(5, 2) - 1,
                  .tm_year = number(0, 4) - 1900};
    // Stray characters and days that do not exist fail to come back the same.
    const Date date = FromUnixTime(timegm(&parts));
    return date.ToText() == text ? date : Date();
}

std::string Date::ToText() const {
    const std::time_t time = UnixTime();
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace sandlark
