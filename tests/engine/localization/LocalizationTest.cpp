/*
 * Checks how Localization picks a language from locale or explicit choice, falls back for gaps,
 * and rejects faulty text files.
 */
#include "engine/localization/Localization.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TheLocaleDecidesOnlyUntilALanguageIsChosen) {
    Localization::SetLocale("ru_RU.UTF-8");
    EXPECT_EQ(Localization::Translate("Box"), "Ящик");
    Localization::SetAutoDetect(false);
    // With detection off the Russian locale no longer counts, and the default takes over.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");

    const uint32_t revision = Localization::Revision();
    Localization::SetCurrentLanguage("Turkish");
    // A changed revision tells holders of translated text to fetch it again.
    EXPECT_NE(Localization::Revision(), revision);
    Restart();
    Localization::SetLocale("ru_RU.UTF-8");
    // The choice survives the restart and outranks the locale set after it.
    EXPECT_EQ(Localization::Translate("Box"), "Sandık");
}

TEST_F(LocalizationTest, UnknownLanguagesAndKeysFallBack) {
    Localization::SetLocale("de_DE");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    Localization::SetCurrentLanguage("German");
    // A chosen language without texts keeps its name, while its phrases come from English.
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Localization::Translate("Box"), "Crate");
    EXPECT_EQ(Localization::Translate("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(Localization::Translate("NoSuchKey", "?"), "?");
}

TEST_F(LocalizationTest, FaultyTextsAreAssetErrors) {
    // The faults are a key that another text file already has, a key repeated within the file, and
    // a missing language.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Box": {"en": "", "ru": "", "tr": ""}})", "/Box: another phrase"},
        {R"({"A": {"en": "", "ru": "", "tr": ""}, "A": {"en": "", "ru": "", "tr": ""}})", "/A: another phrase"},
        {R"({"A": {"en": "", "ru": ""}})", "/A: \"tr\" is missing"}};
    for (const auto& [json, problem] : cases) {
        // Each case overwrites the same file, so one fault is present at a time.
        WriteAsset("texts/faulty.json", json);
        EXPECT_THAT(ErrorOf<AssetError>([] { Localization::Find("A"); }), testing::HasSubstr(problem));
    }
}

}  // namespace
}  // namespace sandlark
