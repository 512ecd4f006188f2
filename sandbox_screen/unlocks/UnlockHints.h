#pragma once

#include "core/entities/ContentTypes.h"
#include "core/save/DailyRewardData.h"
#include "core/scenes/Scenes.h"
#include "engine/localization/Localization.h"

namespace sandlark::core {
class BlockedContent;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class HintUnlockNotationsWindow;
struct HintText;

/// Words how a locked thing is unlocked, and has the hint window show that.
class UnlockHints final : public Tracked {
public:
    /// The languages that have texts of their own; any other is given the Russian one.
    static constexpr std::string_view LangRu = Localization::Russian;
    static constexpr std::string_view LangEn = Localization::English;
    static constexpr std::string_view LangTr = Localization::Turkish;

    UnlockHints(const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow, Ref<Localization> localization);

    /// These show nothing for content that no mode unlocks, or that the unlock conditions lack.
    void ShowHint(core::RagdollType ragdollType);
    void ShowHint(core::ItemsType itemType);

    void ShowHint(core::DailyRewardType dailyRewardType);

private:
    void ShowGoal(const HintText& text, core::GameMode gameMode, const core::BlockedContent* condition);
    void Show(const HintText& text, core::GameMode gameMode, int number = 0);

    const core::ScriptableUnlockConditions& _scriptableUnlockConditions;
    Ref<HintUnlockNotationsWindow> _hintUnlockNotationsWindow;
    Ref<Localization> _localization;
};

}  // namespace sandlark::sandbox_screen
