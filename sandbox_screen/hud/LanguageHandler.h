#pragma once

#include "engine/localization/Localization.h"

namespace sandlark {
class Button;
class Image;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// The button of one language, which shows whether that is the current one.
class LanguageButton {
public:
    void Describe(Fields& fields);

    Ref<sandlark::Button> Button() const { return _button; }
    void SetEnabled() { Show(true); }
    void SetDisabled() { Show(false); }

private:
    void Show(bool isCurrent);

    Ref<Image> _enabledImage;
    Ref<Image> _disabledImage;
    Ref<sandlark::Button> _button;
};

/// The three language buttons of a screen.
class LanguageHandler final : public Tracked {
public:
    static constexpr std::string_view LangRu = Localization::Russian;
    static constexpr std::string_view LangEn = Localization::English;
    static constexpr std::string_view LangTr = Localization::Turkish;

    void Describe(Fields& fields);

    void Construct();
    void Dispose();

private:
    /// Calls `visit` with each button and its language.
    template <class Visit>
    void ForEachButton(Visit visit);
    void Choose(std::string_view language);
    void SetActiveButton();

    LanguageButton _langTrButton;
    LanguageButton _langRuButton;
    LanguageButton _langEnButton;
};

}  // namespace sandlark::sandbox_screen
