#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace sandlark {

/// A moment in UTC, to the second. Unless set it is the zero date, 0001-01-01T00:00:00Z.
class Date {
public:
    static constexpr int64_t SecondsPerMinute = 60;
    static constexpr int64_t SecondsPerHour = 3600;
    static constexpr int64_t SecondsPerDay = 86400;

    constexpr Date() = default;
    static Date Now();
    static constexpr Date FromUnixTime(int64_t seconds) { return Date() + (UnixEpoch + seconds); }
    /// Reads "2026-01-31T12:00:00Z"; any other text gives the zero date.
    static Date Parse(std::string_view text);

    std::string ToText() const;
    constexpr int64_t UnixTime() const { return _seconds - UnixEpoch; }
    /// Whole days since the zero date.
    constexpr int64_t DayNumber() const { return _seconds / SecondsPerDay; }
    /// The start of its day.
    constexpr Date Midnight() const { return Date() + DayNumber() * SecondsPerDay; }

    /// Stays within the years 1 to 9999.
    constexpr Date operator+(int64_t seconds) const {
        Date date;
        date._seconds = seconds < -_seconds ? 0 : seconds > Last - _seconds ? Last : _seconds + seconds;
        return date;
    }
    constexpr Date operator-(int64_t seconds) const { return *this + -seconds; }
    /// In seconds.
    constexpr int64_t operator-(Date earlier) const { return _seconds - earlier._seconds; }
    constexpr auto operator<=>(const Date&) const = default;

private:
    static constexpr int64_t UnixEpoch = 719162 * SecondsPerDay;
    static constexpr int64_t Last = 3652059 * SecondsPerDay - 1;

    int64_t _seconds = 0;
};

}  // namespace sandlark
