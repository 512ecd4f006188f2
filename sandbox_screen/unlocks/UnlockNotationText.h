/*
 * Holds the wording of the unlock hints and mode buttons as compile-time constants in three
 * languages, and declares the lookup for daily reward texts. The goal texts are format strings
 * that UnlockHints completes with a number before display, while the button titles and the daily
 * texts are whole sentences. Everything is a view of a string literal, so nothing here owns memory
 * or needs releasing.
 */
#pragma once

#include <string_view>

#include "core/save/DailyRewardData.h"

namespace sandlark::sandbox_screen {

/// One text in the three languages.
struct HintText {
    // The constants below are filled by position: Russian, English, Turkish. As the three fields
    // have the same type, a swapped pair would compile and show up only as the wrong language on
    // screen.
    std::string_view RU;
    std::string_view EN;
    std::string_view TR;
};

namespace UnlockNotationText {

/// How a thing is unlocked; "{0}" stands for a number.
struct UnlockNotationDiscription {
    // In the texts that speak of levels, the number filled in is the unlock threshold less one, so
    // a threshold of 11 reads as 10 levels. Each translation needs its own {0}, placed where its
    // grammar wants it: fmt ignores an unused argument, so a text lacking it would lose the number
    // without an error, while a stray single brace would throw during formatting.
    static constexpr HintText AngryRagdollUnlockHint{"Пройдите {0} уровней в Дарид Эведозив",
                                                     "Pass {0} levels in Darid Evedoziv",
                                                     "Darid Evedoziv'de {0} seviyelerini geçin"};
    static constexpr HintText PlatformerUnlockHint{"Пройдите {0} уровней в Платформере",
                                                   "Pass {0} levels in Platformer",
                                                   "Platformdaki {0} seviyelerini tamamlayın"};
    // This one counts points, so the threshold goes in unchanged.
    static constexpr HintText FlappyRagdollUnlockHint{
        "Наберите {0} очков в Рудиро Зоводар", "Score {0} points in Rudiro Zovodars", "Rudiro Zovodar'da {0} Puan"};
    // Without a placeholder, as it is shown with no number and skips formatting.
    static constexpr HintText SandboxADRagdollUnlockHint{
        "Откроется за рекламу в Песочнице", "Opens for AD in the Sandbox", "Sanal Alanda reklam için açılır"};
    static constexpr HintText ShootRagdollUnlockHint{"Пройдите {0} уровней в ВИРИЗ УЗ УЗЕ",
                                                     "Pass {0} levels in VIRIZ UZ UZE",
                                                     "VIRIZ UZ UZE {0} seviyelerini geçin"};
    static constexpr HintText DestroyRagdollUnlockHint{"Пройдите {0} уровней в ТИТАН ФЛУШМОБ",
                                                       "Pass {0} levels in TITAN FLUSHMOB",
                                                       "TİTAN FLUŞMOB {0} seviyelerini geçin"};
    static constexpr HintText ArcherRagdollUnlockHint{"Пройдите {0} уровней в РИЗОРАР ЭВАЗЕ",
                                                      "Pass {0} levels in RIZORAR EVAZE",
                                                      "RIZORAR EVAZE {0} seviyelerini geçin"};
    static constexpr HintText RescueRagdollUnlockHint{"Пройдите {0} уровней в РАЗИР АДУВЕЗУ ЗИР",
                                                      "Pass {0} levels in RAZIR ADUVEZU ZIR",
                                                      "RAZIR ADUVEZU ZIR {0} seviyelerini geçin"};
    // Used for a ragdoll and for items alike, as are the two texts after the next comment-free
    // line of this group, so the wording names only the goal and not the thing unlocked.
    static constexpr HintText SpearThrowUnlockHint{"Пройдите {0} уровней в РА. ВОДЕДОЗА",
                                                   "Pass {0} levels in RA. VODEDOZA",
                                                   "RA. VODEDOZA {0} seviyelerini geçin"};
    static constexpr HintText StackAndFightHint{"Пройдите {0} уровней в РАДОВ ОДОЗ", "Pass {0} levels in RADOV ODOZ",
                                                "RADOV ODOZ {0} seviyelerini geçin"};
    static constexpr HintText SkysliceHint{"Пройдите {0} уровней в ДОЗЕД УДЕЗИЗУР", "Pass {0} levels in DOZED UDEZIZUR",
                                           "DOZED UDEZIZUR {0} seviyelerini geçin"};
};

/// Titles for the buttons of modes.
struct GameModeButtonHint {
    // The Switch titles invite the player into a mode, and the Block titles say that it is not
    // open yet. None of them has a placeholder.
    static constexpr HintText SwitchAngryRagdoll{"Перейти в ДАРИД ЭВЕДОЗИВ", "Switch to DARID EVEDOZIV mode",
                                                 "DARID EVEDOZIV moduna geçin"};
    static constexpr HintText SwitchFlappyRagdoll{"Перейти в РУДИРО ЗОВОДАР", "Switch to RUDIRO ZOVODAR mode",
                                                  "RUDIRO ZOVODAR moduna geçin"};
    static constexpr HintText BlockFlappyRagdoll{"РУДИРО ЗОВОДАР еще не открыт", "RUDIRO ZOVODAR is locked yet",
                                                 "RUDIRO ZOVODAR henüz açılmadı"};
    static constexpr HintText SwitchPlatformerRagdoll{"Перейти в ПЛАТФОРМЕР", "Switch to PLATFORMER mode",
                                                      "PLATFORM moduna geç"};
    static constexpr HintText BlockPlatformerRagdoll{"ПЛАТФОРМЕР еще не открыт", "PLATFORMER is locked yet",
                                                     "PLATFORM henüz açılmadı"};
    static constexpr HintText SwitchSandboxRagdoll{"Перейти в ПЕСОЧНИЦУ", "Switch to SANDBOX mode",
                                                   "KUM HAVUZU moduna geçin"};
    static constexpr HintText BlockSandboxRagdoll{"ПЕСОЧНИЦА еще не открыта", "SANDBOX is locked yet",
                                                  "KUM HAVUZU henüz açılmadı"};
};

}  // namespace UnlockNotationText

/// On which day of the calendar a thing is unlocked. `None` is an `OutOfRangeError`.
struct DailyRewardHint {
    /// A language other than the three is a `NotImplementedError`.
    static std::string_view GetHintByType(core::DailyRewardType dailyRewardType, std::string_view language);

    // These skip the choice of language but check the day just as GetHintByType does, so a day
    // outside the seven throws here too.
    static std::string_view GetEnglishHint(core::DailyRewardType dailyRewardType);
    static std::string_view GetRussianHint(core::DailyRewardType dailyRewardType);
    static std::string_view GetTurkishHint(core::DailyRewardType dailyRewardType);
};

}  // namespace sandlark::sandbox_screen
