/*
 * Changes the balance directly in the game record and rewrites both texts after each change.
 * Beside it runs a count of what the current run has earned, which is what a roll back takes away;
 * buying leaves that count alone.
 */
#include "menu_rewards/tap_game/BombasticRagdollsScore.h"

#include <algorithm>

#include "core/helpers/SaturatingAdd.h"
#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::menu_rewards {

using namespace core;

void BombasticRagdollsScore::Describe(Fields& fields) {
    FIELDS(_rouletteScoreText, _miniGameScoreText);
}

void BombasticRagdollsScore::Construct(GameData* gameData) {
    // May be called again to switch records; the count of earned points is kept.
    _gameData = &Require(gameData, "gameData");
    Show();
}

int BombasticRagdollsScore::Score() const {
    return Require(_gameData, "gameData").RouletteScore;
}

void BombasticRagdollsScore::SetScore(int score) {
    Require(_gameData, "gameData").RouletteScore = score;
    Show();
}

void BombasticRagdollsScore::IncreaseScore() {
    _earnedPoints += PointsForRagdoll;
    Add(PointsForRagdoll);
}

void BombasticRagdollsScore::DecreaseScore() {
    // The penalty is negative, so it is added. Count and balance are floored separately: 3 earned
    // and a balance of 100 become 0 and 95.
    _earnedPoints = std::max(_earnedPoints + PointsForBomb, 0);
    SetScore(std::max(SaturatingAdd(Score(), PointsForBomb), 0));
}

void BombasticRagdollsScore::ResetEarnedPoints() {
    _earnedPoints = 0;
    // The shop may have changed the balance since it was last shown.
    Show();
}

void BombasticRagdollsScore::Add(int points) {
    // Saturates, so a balance at the top of the range does not wrap round. There is no floor at 0
    // here, so a buyer should ask TryBuy first.
    SetScore(SaturatingAdd(Score(), points));
}

void BombasticRagdollsScore::Show() {
    const std::string text = std::to_string(Score());
    _rouletteScoreText->SetText(text);
    _miniGameScoreText->SetText(text);
}

}  // namespace sandlark::menu_rewards
