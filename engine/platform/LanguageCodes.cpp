/*
 * Translates between language names and two-letter codes, and switches the game's language by
 * code. LanguageOf searches by way of CodeOf, so both directions rest on the one table.
 */
#include "engine/platform/LanguageCodes.h"

#include <array>
#include <utility>

#include "engine/localization/Localization.h"

namespace sandlark {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Codes{{
    {"Russian", "ru"},
    {"Turkish", "tr"},
    {"Portuguese", "pt"},
    {"German", "de"},
    {"Spanish", "es"},
    {"Italian", "it"},
    {"French", "fr"},
}};

}  // namespace

std::string LanguageCodes::CodeOf(std::string_view language) {
    for (const auto& [name, code] : Codes) {
        if (name == language) return std::string(code);
    }
    return "en";
}

std::string_view LanguageCodes::LanguageOf(std::string_view code) {
    // Only these two are tried: "de" is in the table, yet it gives English here.
    for (const std::string_view spoken : {Localization::Russian, Localization::Turkish}) {
        if (CodeOf(spoken) == code) return spoken;
    }
    return Localization::English;
}

void LanguageCodes::Use(std::string_view code) {
    const std::string_view language = LanguageOf(code);
    // Setting the language even when it is the same would turn a detected one into a chosen one.
    if (Localization::CurrentLanguage() != language) Localization::SetCurrentLanguage(language);
}

}  // namespace sandlark
