#pragma once

#include <string>
#include <string_view>

namespace sandlark::core {

/// The moments of play that are worth reporting. A point composes the text of its event, if it has one, and
/// returns it; nothing is sent, stored or logged.
struct AnalyticEvents {
    using Text = std::string_view;

    /// The level number of a mode that has no levels.
    static constexpr Text InfiniteLevel = "infinite_level";

    static std::string SendGameEvent(Text eventName, Text discripton);
    static void SendStartEvent(Text /*platformName*/) {}
    static std::string SendTutorialEvent(Text discripton);
    static void SendSkipTutorialEvent() {}
    static void OnOpenSettingsMenu() {}

    static std::string OnInterstialStarted();
    static std::string OnInterstialShown(bool wasShown);
    static std::string OnRewardedStarted(Text targetObjectName);
    static std::string OnRewardedShown();

    static void OnGameModeSelected(Text /*placement*/) {}
    static std::string OnLevelStarted(Text gameMode, Text levelNumber);
    static std::string OnLevelComplete(Text gameMode, Text levelNumber);
    static std::string OnFail(Text gameMode, Text levelNumber, Text reason);
    static std::string OnRewardTaked(Text gameMode, Text reward);
    static std::string OnGameModeTimeUpdated(Text timeStampLabel);
    static std::string OnFlappyPointsReached(Text pointsLabel);

    static std::string OnNewRagdollUnlocked(Text ragdollLabel);
    static std::string OnNewItemUnlocked(Text itemLabel);
    static std::string OnDailyRewardGathered(Text dayName);
    static std::string OnTimeGateCharacterOpened(Text characterName);
    static void OnBalloonPooped() {}

    static void OnRouletteOpen() {}
    static void OnRouletteClose() {}
    static void OnRouletteCloseAfterSpin() {}
    static void OnRouletteRewardTaked() {}
    static void OnRouletteRewardTakedForCurrency() {}
};

}  // namespace sandlark::core
