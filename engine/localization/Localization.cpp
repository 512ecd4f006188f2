/*
 * Holds every phrase in all languages and picks one column of them as the current language. The
 * first use of the system loads the text files; after that the phrases do not change, and the
 * setters only alter what Refresh decides from: the saved choice, the locale and whether to
 * detect. Find and Translate then read the chosen column.
 */
#include "engine/localization/Localization.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <map>

#include "engine/scene/Resources.h"
#include "engine/scene/System.h"
#include "engine/storage/Preferences.h"

namespace sandlark {
namespace {

// The name is what is saved as the player's choice; the code is what text files and locales use.
struct Language {
    std::string_view name;
    std::string_view code;
};

// The first stands in for any other.
constexpr Language Languages[] = {
    {Localization::English, "en"}, {Localization::Russian, "ru"}, {Localization::Turkish, "tr"}};
constexpr std::string_view ChoiceKey = "Language";

using Translations = std::array<std::string, std::size(Languages)>;

// Parsing keeps only the last of two members of one name, so this has to look at the text.
bool DeclaresTwice(std::string_view json, const std::string& key) {
    const std::string declaration = fmt::format("\"{}\":", key);
    const size_t first = json.find(declaration);
    return first != std::string_view::npos && json.find(declaration, first + 1) != std::string_view::npos;
}

/// The phrases, and what decides the language.
struct LocalizationSystem final : System {
    LocalizationSystem() {
        for (const std::string& name : Resources::Files().List("texts", ".json")) Load("texts/" + name + ".json");
        Refresh();
    }

    void Load(const std::string& path) {
        const std::string json = Resources::Files().Read(path);
        const Value file = Value::Parse(json, path);
        for (const auto& [key, texts] : file.AsObject()) {
            const auto [phrase, isNew] = phrases.try_emplace(key);
            // The map is shared by all files, so it catches a key that two files use; the search
            // of the text catches one repeated within a file.
            if (!isNew || DeclaresTwice(json, key)) texts.Fail("another phrase has this key");
            for (size_t index = 0; index < std::size(Languages); ++index) {
                phrase->second[index] = texts[Languages[index].code].AsText();
            }
            // Each known code has been read by now, so any member beyond their number belongs to
            // no column.
            if (texts.AsObject().size() > std::size(Languages)) texts.Fail("unknown language");
        }
    }

    void Refresh() {
        std::string name = Preferences::GetString(ChoiceKey);
        // A saved choice outranks the locale.
        const bool detects = name.empty() && autoDetect;
        // Column 0 remains when nothing matches, so the locale "fr" gives English.
        column = 0;
        for (size_t index = 0; index < std::size(Languages); ++index) {
            if (detects ? Languages[index].code == localeCode : Languages[index].name == name) column = index;
        }
        if (name.empty()) name = Languages[column].name;
        // Rises only when the language really changes. The first call always counts, as the
        // language is still empty then.
        if (name != language) ++revision;
        language = name;
    }

    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, Translations, std::less<>> phrases;
    bool autoDetect = true;
    std::string localeCode;
    std::string language;
    size_t column = 0;
    uint32_t revision = 0;
};

LocalizationSystem& Texts() {
    return SystemOf<LocalizationSystem>();
}

}  // namespace

const std::string& Localization::CurrentLanguage() {
    return Texts().language;
}

void Localization::SetCurrentLanguage(std::string_view name) {
    Preferences::SetString(ChoiceKey, std::string(name));
    Texts().Refresh();
}

void Localization::SetAutoDetect(bool detect) {
    Texts().autoDetect = detect;
    Texts().Refresh();
}

void Localization::SetLocale(std::string_view locale) {
    // Only the language part is kept: "ru_RU.UTF-8" becomes "ru". Without a separator the whole
    // locale stays.
    Texts().localeCode = locale.substr(0, locale.find_first_of("_-.@"));
    Texts().Refresh();
}

std::string Localization::LocaleOfEnvironment() {
    // The order is POSIX's order of precedence, and an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

const std::string* Localization::Find(std::string_view key) {
    const LocalizationSystem& texts = Texts();
    const auto found = texts.phrases.find(key);
    // The pointer stays good when the language changes, but it goes on giving the text of the old
    // one.
    return found == texts.phrases.end() ? nullptr : &found->second[texts.column];
}

std::string Localization::Translate(std::string_view key, std::string_view fallback) {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

uint32_t Localization::Revision() {
    return Texts().revision;
}

// A fault in the texts shows when the scene loads, not when some window first opens.
void Localization::OnLoaded() {
    Texts();
}

}  // namespace sandlark
