/*
 * Plays the game with a seeded Monkey and checks that a window without a way out ends the run with
 * a Finding, and that one seed gives the same journal and summary twice.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "tests/support/PlayTest.h"
#include "tools/monkey/Monkey.h"

namespace sandlark::monkey {
namespace {

using testing::HasSubstr;

class MonkeyTest : public PlayTest {};

TEST_F(MonkeyTest, FindsAWindowThatCannotBeLeftThoughItsButtonsWork) {
    Start("DeadEndOverSandbox");
    Monkey monkey(
        *game, 3, [](const std::string&) {}, FindMode("Sandbox"));
    try {
        monkey.PlayUntil(600);
        FAIL() << "it played on behind the window";
    } catch (const Finding& finding) {
        EXPECT_THAT(finding.what(), HasSubstr("cannot get back to play from DeadEndOverSandbox behind Hud/Trap"));
        EXPECT_THAT(finding.what(), HasSubstr("Hud/Trap/Card/Content/Again"));
        // Far below the 600 allowed above, so the finding must come from noticing the dead end,
        // not from running out of time.
        EXPECT_LT(Time::RealNow(), 150);
    }
}

TEST_F(MonkeyTest, ASeedPlaysTheSameGameAgainThroughTheModesAndAccountsForItsTime) {
    options.seed = 6;
    const auto play = [&] {
        // Emptied before each start, so that the second play is not handed a directory path left
        // in the options by the first.
        options.game.dataDirectory.clear();
        Start("Boot");
        std::string journal;
        Monkey monkey(*game, 6, [&](const std::string& deed) { journal += deed + "\n"; });
        monkey.PlayUntil(300);
        return std::pair(journal, fmt::format("{}", fmt::join(monkey.Summary(), "\n")));
    };
    const auto [journal, summary] = play();
    EXPECT_EQ(play(), std::pair(journal, summary));
    EXPECT_THAT(journal, HasSubstr("spawn "));
    EXPECT_THAT(journal, HasSubstr("go to the menu for "));
    EXPECT_THAT(summary, HasSubstr("Sandbox "));
    EXPECT_THAT(summary, HasSubstr("MainMenu "));
    EXPECT_THAT(summary, HasSubstr("at play"));
}

}  // namespace
}  // namespace sandlark::monkey
