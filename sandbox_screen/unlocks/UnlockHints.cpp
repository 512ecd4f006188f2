/*
 * Turns a locked ragdoll, item or daily reward into a sentence in the current language and passes
 * it to the hint window along with the mode it concerns. For ragdolls and items, ShowHint picks
 * the text and mode by type, ShowGoal works out the number from the unlock condition, and Show
 * chooses the language and fills the number in. Daily rewards go straight to the window, since
 * their texts take no number.
 */
#include "sandbox_screen/unlocks/UnlockHints.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/unlocks/UnlockConditions.h"
#include "engine/localization/Localization.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockNotationText.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

using Texts = UnlockNotationText::UnlockNotationDiscription;

// Serves both entry types by taking the getter to compare with as a member pointer, which the
// search uses as its projection. The result points into the given vector, so it is good only while
// that vector lives unchanged; null means that no entry has this type.
template <class Entry, class Type>
const BlockedContent* FindCondition(const std::vector<Entry>& entries, Type type, Type (Entry::*typeOf)() const) {
    const auto found = std::ranges::find(entries, type, typeOf);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

UnlockHints::UnlockHints(const ScriptableUnlockConditions* scriptableUnlockConditions,
                         Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow, Ref<Localization> localization)
    : _scriptableUnlockConditions(Require(scriptableUnlockConditions, "scriptableUnlockConditions")),
      _hintUnlockNotationsWindow(Require(hintUnlockNotationsWindow, "hintUnlockNotationsWindow")),
      _localization(Require(localization, "localization")) {}

void UnlockHints::ShowHint(RagdollType ragdollType) {
    const BlockedContent* condition =
        FindCondition(_scriptableUnlockConditions.BlockedCharacters(), ragdollType, &BlockedCharacters::RagdollType);
    using enum RagdollType;
    using enum GameMode;
    switch (ragdollType) {
        case Grandpa:
        case Clown:
            // This text has no number in it, so the hint appears whether or not a condition was
            // found.
            return Show(Texts::SandboxADRagdollUnlockHint, Sandbox_mode);
        case Green:
        case Soldier:
        case Biker:
        case CameramanTV:
        case CameramanCamera:
            return ShowGoal(Texts::AngryRagdollUnlockHint, AngryRagdolls_mode, condition);
        case Cop:
        case Gasmask:
        case Girl:
            return ShowGoal(Texts::PlatformerUnlockHint, Platformer_mode, condition);
        case Brown:
        case Eye:
        case Yeti:
            return ShowGoal(Texts::FlappyRagdollUnlockHint, FlappyRagdoll_mode, condition);
        case SpeakerWoman:
            return ShowGoal(Texts::ShootRagdollUnlockHint, ShootRagdoll_mode, condition);
        case TitanToilet:
            return ShowGoal(Texts::DestroyRagdollUnlockHint, DestroyRagdoll_mode, condition);
        case TVWoman:
            return ShowGoal(Texts::ArcherRagdollUnlockHint, ArcherRagdoll_mode, condition);
        case HumanBaldToilet:
            return ShowGoal(Texts::RescueRagdollUnlockHint, RescueRagdoll_mode, condition);
        case Quillatoss:
            return ShowGoal(Texts::SpearThrowUnlockHint, SpearThrow_mode, condition);
        case SpruceMan:
        case Krampus:
            return ShowGoal(Texts::StackAndFightHint, StackAndFight_mode, condition);
        case EvilSnowman:
            return ShowGoal(Texts::SkysliceHint, Skyslice_mode, condition);
        default:
            return;
    }
}

void UnlockHints::ShowHint(ItemsType itemType) {
    const BlockedContent* condition =
        FindCondition(_scriptableUnlockConditions.BlockedItems(), itemType, &BlockedItems::ItemType);
    using enum ItemsType;
    using enum GameMode;
    switch (itemType) {
        case Shovel:
        case SawGun:
            return ShowGoal(Texts::SpearThrowUnlockHint, SpearThrow_mode, condition);
        case FireworkFountain:
        case FireworkGun:
            return ShowGoal(Texts::SkysliceHint, Skyslice_mode, condition);
        case Pikestaff:
            return ShowGoal(Texts::StackAndFightHint, StackAndFight_mode, condition);
        default:
            return;
    }
}

// The sandbox is given as the mode for every day of the calendar. The language is resolved by
// GetHintByType, which throws for one it does not know, and then the window is not touched.
void UnlockHints::ShowHint(DailyRewardType dailyRewardType) {
    _hintUnlockNotationsWindow->ShowHint(
        DailyRewardHint::GetHintByType(dailyRewardType, _localization->CurrentLanguage()), GameMode::Sandbox_mode);
}

void UnlockHints::ShowGoal(const HintText& text, GameMode gameMode, const BlockedContent* condition) {
    if (!condition) return;
    // The value is a score to make, or else a level to reach, which takes passing those before it.
    const int value = static_cast<int>(condition->ValueToUnlock());
    // A threshold of 6 in a level mode reads as 5 levels to pass, because level 6 is reached by
    // passing five. In FlappyRagdoll_mode a threshold of 100 stays 100 points. The cast has
    // already dropped any fraction.
    Show(text, gameMode, gameMode == GameMode::FlappyRagdoll_mode ? value : value - 1);
}

void UnlockHints::Show(const HintText& text, GameMode gameMode, int number) {
    const std::string& language = _localization->CurrentLanguage();
    // Russian is the starting value, so it remains when neither of the tests below matches.
    std::string hint(text.RU);
    if (language == LangEn) hint = text.EN;
    if (language == LangTr) hint = text.TR;
    // The default of 0 marks a text without a placeholder, which is shown as it stands. The format
    // is chosen while running, so fmt::runtime is needed to pass it without the compile-time
    // check.
    if (number > 0) hint = fmt::format(fmt::runtime(hint), number);
    _hintUnlockNotationsWindow->ShowHint(hint, gameMode);
}

}  // namespace sandlark::sandbox_screen
