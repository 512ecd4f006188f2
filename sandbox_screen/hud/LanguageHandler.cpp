/*
 * Lets the player pick one of three languages and marks the button of the current one. Construct,
 * Dispose and the marking all go through ForEachButton, so the pairing of button and language is
 * kept in a single place.
 */
#include "sandbox_screen/hud/LanguageHandler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

void LanguageButton::Describe(Fields& fields) {
    FIELDS(_enabledImage, _disabledImage, _button);
}

void LanguageButton::Show(bool isCurrent) {
    _enabledImage->Object().SetActive(isCurrent);
    _disabledImage->Object().SetActive(!isCurrent);
}

void LanguageHandler::Describe(Fields& fields) {
    FIELDS(_langTrButton, _langRuButton, _langEnButton);
}

template <class Visit>
void LanguageHandler::ForEachButton(Visit visit) {
    visit(_langRuButton, LangRu);
    visit(_langEnButton, LangEn);
    visit(_langTrButton, LangTr);
}

void LanguageHandler::Construct() {
    ForEachButton([this](LanguageButton& button, std::string_view language) {
        // The lambda stores a view and not a copy of the text, which holds because the Lang
        // constants refer to static storage.
        button.Button()->Clicked.Add(this, [this, language] { Choose(language); });
    });
    SetActiveButton();
}

void LanguageHandler::Dispose() {
    ForEachButton([this](LanguageButton& button, std::string_view) {
        // A button that is already null at teardown is passed over.
        if (button.Button()) button.Button()->Clicked.Remove(this);
    });
}

void LanguageHandler::Choose(std::string_view language) {
    Localization::SetAutoDetect(false);
    Localization::SetCurrentLanguage(language);
    SetActiveButton();
}

// Sets all three buttons anew, so the earlier mark needs no separate clearing. If the current
// language is none of the three, all show as disabled.
void LanguageHandler::SetActiveButton() {
    ForEachButton([](LanguageButton& button, std::string_view language) {
        language == Localization::CurrentLanguage() ? button.SetEnabled() : button.SetDisabled();
    });
}

}  // namespace sandlark::sandbox_screen
