#pragma once

#include <string>
#include <string_view>

namespace sandlark {

/// The two-letter codes that the platform's services speak of languages by.
struct LanguageCodes {
    /// "ru" for "Russian", and so for the languages that the services know; "en" for any other.
    static std::string CodeOf(std::string_view language);
    /// The game's language for a code; English for one that the game does not speak.
    static std::string_view LanguageOf(std::string_view code);
    /// Makes the language of that code the current one, unless it is already: a language that was detected, not
    /// chosen, stays so.
    static void Use(std::string_view code);
};

}  // namespace sandlark
