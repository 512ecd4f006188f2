#include "app/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace sandlark::app {
namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int Least = 200;
    constexpr int Most = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream(text);
    if (!(stream >> width >> times >> height) || !stream.eof() || times != 'x' || std::min(width, height) < Least ||
        std::max(width, height) > Most) {
        throw UsageError(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", Least, Most, text));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Options ParseOptions(std::span<char* const> arguments, ExtraOptions extra) {
    Options options;
    extra.flags["--touch"] = &options.touch;
    extra.values["--data-dir"] = [&](const std::string& value) { options.dataDirectory = value; };
    extra.values["--scene"] = [&](const std::string& value) { options.scene = value; };
    extra.values["--size"] = [&](const std::string& value) { options.size = ParseSize(value); };

    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string name = arguments[index];
        if (extra.flags.contains(name)) {
            *extra.flags[name] = true;
        } else if (!extra.values.contains(name)) {
            throw UsageError("unknown option " + name);
        } else if (++index == arguments.size() || *arguments[index] == '\0') {
            throw UsageError(name + " needs a value");
        } else {
            extra.values[name](arguments[index]);
        }
    }
    return options;
}

uint64_t ParseNumber(const char* option, const std::string& text) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end)
        throw UsageError(fmt::format("{} takes a whole number, not \"{}\"", option, text));
    return number;
}

int RunProgram(const char* name, const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{0}: {1}\nTry \"{0} --help\".\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace sandlark::app
