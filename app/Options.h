#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"

namespace sandlark::app {

/// The command line is wrong; the text names the option.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The options that the game and the play driver share.
struct Options {
    std::string dataDirectory;
    std::string scene = "Boot";
    std::optional<Vec2> size;
    bool touch = false;
};

/// A program's further options, by name.
struct ExtraOptions {
    std::map<std::string, bool*> flags;
    std::map<std::string, std::function<void(const std::string&)>> values;
};

Options ParseOptions(std::span<char* const> arguments, ExtraOptions extra);

/// The value of an option that takes a whole number.
uint64_t ParseNumber(const char* option, const std::string& text);

/// Runs the body of a `main`. An error becomes a message and a non-zero exit code.
int RunProgram(const char* name, const std::function<void()>& body);

}  // namespace sandlark::app
