/*
 * Answers header requests from the engine's own clock, and converts between Unix time and the date
 * text of HTTP. Head writes its "date" with HttpDate::Format, and HttpDate::Parse reads such text
 * back. Both conversions go through the ISO text of Date.
 */
#include "engine/platform/LocalWeb.h"

#include <fmt/format.h>

#include <array>

#include "engine/platform/Later.h"
#include "engine/platform/Network.h"
#include "engine/scene/Time.h"
#include "engine/storage/Date.h"

namespace sandlark {
namespace {

constexpr std::array<std::string_view, 7> Weekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string WebResponse::Header(const std::string& name) const {
    const auto found = headers.find(name);
    // A missing header reads the same as an empty one.
    return found == headers.end() ? std::string() : found->second;
}

std::string HttpDate::Format(int64_t unixTime) {
    // "2026-12-29T15:43:02Z" has every part at a fixed place.
    const std::string iso = Date::FromUnixTime(unixTime).ToText();
    const int64_t days = Date::FromUnixTime(unixTime).DayNumber();
    const int month = std::stoi(iso.substr(5, 2));
    // The table begins with Monday, so this relies on day numbers that divide by 7 being Mondays.
    return fmt::format("{}, {} {} {} {} GMT", Weekdays[static_cast<size_t>(days % 7)], iso.substr(8, 2),
                       Months[static_cast<size_t>(month - 1)], iso.substr(0, 4), iso.substr(11, 8));
}

std::optional<int64_t> HttpDate::Parse(std::string_view text) {
    // "Tue, 29 Dec 2026 15:43:02 GMT": the weekday is not checked, the rest must be exact.
    if (text.size() != 29 || text[3] != ',' || text.substr(25) != " GMT") return std::nullopt;
    // The length was checked first, so these fixed places exist: the day at 5, the month at 8, the
    // year at 12 and the clock at 17.
    const std::string_view day = text.substr(5, 2);
    const std::string_view monthName = text.substr(8, 3);
    const std::string_view year = text.substr(12, 4);
    const std::string_view clock = text.substr(17, 8);
    if (text[4] != ' ' || text[7] != ' ' || text[11] != ' ' || text[16] != ' ') return std::nullopt;
    size_t month = 0;
    while (month < Months.size() && Months[month] != monthName) ++month;
    if (month == Months.size()) return std::nullopt;
    // The index counts from 0, so "Dec" is found at 11 and written as 12.
    const std::string iso = fmt::format("{}-{:02}-{}T{}Z", year, month + 1, day, clock);
    const Date date = Date::Parse(iso);
    // The date must give back the very text it was read from; one that comes out different is
    // refused.
    if (date.ToText() != iso) return std::nullopt;
    return date.UnixTime();
}

void LocalWeb::Head(const std::string& /*address*/, float timeoutSeconds, Ref<const Tracked> owner,
                    std::function<void(WebResponse)> done) {
    if (!Network::IsReachable()) {
        // Offline, the caller waits out its whole timeout: with 10 s, the error comes after 10
        // real seconds. The network is checked only when the request is made.
        Later(timeoutSeconds, owner, [done] { done({.error = TimeoutError, .headers = {}}); });
        return;
    }
    // The clock is read when the answer goes out, not when it was asked for.
    Later(0, owner, [done] { done({.error = {}, .headers = {{"date", HttpDate::Format(Time::UnixTime())}}}); });
}

}  // namespace sandlark
