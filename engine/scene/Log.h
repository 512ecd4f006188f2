#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Names.h"

namespace sandlark {

NAMED_ENUM(LogLevel, Info, Warning, Error);

/// The game's log. A test fails on any error in it.
struct Log {
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// Logs an error that was thrown in `where`. An `AssetError` also ends the run.
    static void Exception(const std::exception& error, std::string_view where);
};

/// Runs game code so that an error thrown in it is logged and ends that call alone.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, where);
    }
}

}  // namespace sandlark
