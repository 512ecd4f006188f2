/*
 * Builds the text of analytics events and returns it. Nothing is sent or stored here, even by the
 * methods named Send, so passing the text on is the caller's part. Names and labels go in as
 * given, except for the day and character names, which are put in lower case first.
 */
#include "core/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace sandlark::core {
namespace {

// Works on a copy and changes only the letters A to Z, whatever the locale; digits, spaces and
// other bytes stay as they are.
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace

std::string AnalyticEvents::SendGameEvent(Text eventName, Text discripton) {
    return fmt::format("game_event {}: {}", eventName, discripton);
}

std::string AnalyticEvents::SendTutorialEvent(Text discripton) {
    return fmt::format("tutorial_event {}", discripton);
}

std::string AnalyticEvents::OnInterstialStarted() {
    return "ad_started interstial";
}

std::string AnalyticEvents::OnInterstialShown(bool wasShown) {
    // Spelled out because fmt would write a bool as true or false in lower case.
    return fmt::format("ad_shown interstial was shown: {}", wasShown ? "True" : "False");
}

std::string AnalyticEvents::OnRewardedStarted(Text targetObjectName) {
    return fmt::format("ad_started_rewarded_{}", targetObjectName);
}

std::string AnalyticEvents::OnRewardedShown() {
    return "ad_shown rewarded";
}

// The level number arrives as text, so the caller chooses its format.
std::string AnalyticEvents::OnLevelStarted(Text gameMode, Text levelNumber) {
    return fmt::format("level_start. {}, started: {} level", gameMode, levelNumber);
}

std::string AnalyticEvents::OnLevelComplete(Text gameMode, Text levelNumber) {
    return fmt::format("level_complete. {}, completed: {} level", gameMode, levelNumber);
}

std::string AnalyticEvents::OnFail(Text gameMode, Text levelNumber, Text reason) {
    return fmt::format("level_failed. {}, failed: {} level, reason: {}", gameMode, levelNumber, reason);
}

std::string AnalyticEvents::OnRewardTaked(Text gameMode, Text reward) {
    return fmt::format("reward_taked. {}, reward: {}", gameMode, reward);
}

std::string AnalyticEvents::OnGameModeTimeUpdated(Text timeStampLabel) {
    return fmt::format("time_spent_in: {}", timeStampLabel);
}

std::string AnalyticEvents::OnFlappyPointsReached(Text pointsLabel) {
    return fmt::format("flappy : {}", pointsLabel);
}

// Ragdolls share the wording of other unlocked items, so a change there alters both.
std::string AnalyticEvents::OnNewRagdollUnlocked(Text ragdollLabel) {
    return OnNewItemUnlocked(ragdollLabel);
}

std::string AnalyticEvents::OnNewItemUnlocked(Text itemLabel) {
    return fmt::format("unlocked: {}", itemLabel);
}

// Monday, for example, gives daily_monday_gathered.
std::string AnalyticEvents::OnDailyRewardGathered(Text dayName) {
    return fmt::format("daily_{}_gathered", LowerCase(dayName));
}

std::string AnalyticEvents::OnTimeGateCharacterOpened(Text characterName) {
    return fmt::format("timegate_entity_opened_{}", LowerCase(characterName));
}

}  // namespace sandlark::core
