#pragma once

#include "engine/scene/Component.h"

namespace sandlark {

/// The phrases of assets/texts/*.json, `{"Key": {"en": ..., "ru": ..., "tr": ...}}`, in the player's language.
/// All scenes share the language, so everything here can be called with or without the scene's component.
class Localization final : public Component {
public:
    static constexpr std::string_view English = "English";
    static constexpr std::string_view Russian = "Russian";
    static constexpr std::string_view Turkish = "Turkish";

    /// The chosen language; while none is chosen, the detected one or English.
    static const std::string& CurrentLanguage();
    /// Chooses it, for later runs too. Any name is allowed; one without phrases reads as English.
    static void SetCurrentLanguage(std::string_view name);
    /// Whether the locale decides while no language is chosen; it does at first.
    static void SetAutoDetect(bool detect);
    /// What detection goes by, such as "ru_RU.UTF-8". Only the program sets it, to `LocaleOfEnvironment()`.
    static void SetLocale(std::string_view locale);
    static std::string LocaleOfEnvironment();

    /// The phrase in the current language, or null. It stays valid while the engine lives.
    static const std::string* Find(std::string_view key);
    /// The phrase, or the key itself when there is none.
    static std::string Translate(std::string_view key) { return Translate(key, key); }
    static std::string Translate(std::string_view key, std::string_view fallback);
    /// Changes whenever the language does, and is never 0: a text need only be looked up again then.
    static uint32_t Revision();

private:
    void OnLoaded() override;
};

}  // namespace sandlark
