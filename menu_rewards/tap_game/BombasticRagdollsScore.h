#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::core {
struct GameData;
}

namespace sandlark::menu_rewards {

/// The tap game's points, which are also the soft currency. Nothing here saves the record.
class IBombasticScore {
public:
    virtual ~IBombasticScore() = default;
    virtual void IncreaseScore() = 0;
    /// Never below 0.
    virtual void DecreaseScore() = 0;
    /// Whether the balance covers one purchase.
    virtual bool TryBuy() const = 0;
    /// Pays for one purchase, whatever the balance.
    virtual void Buy() = 0;
    /// Starts a fresh count of a run's points.
    virtual void ResetEarnedPoints() = 0;
    /// Takes the last run's points back.
    virtual void RollBackTheReward() = 0;
};

/// Keeps the balance in the record alone, since the shop spends it too, and shows it in two texts.
class BombasticRagdollsScore final : public Tracked, public IBombasticScore {
public:
    static constexpr int PointsForRagdoll = 1;
    static constexpr int PointsForBomb = -5;
    static constexpr int PointsForBuy = 10;

    void Describe(Fields& fields);
    /// The record must last for as long as the score is used.
    void Construct(core::GameData* gameData);

    int Score() const;
    void SetScore(int score);

    void IncreaseScore() override;
    void DecreaseScore() override;
    bool TryBuy() const override { return Score() >= PointsForBuy; }
    void Buy() override { Add(-PointsForBuy); }
    void ResetEarnedPoints() override;
    void RollBackTheReward() override { Add(-_earnedPoints); }

private:
    void Add(int points);
    void Show();

    Ref<Text> _rouletteScoreText;
    Ref<Text> _miniGameScoreText;

    core::GameData* _gameData = nullptr;
    int _earnedPoints = 0;
};

}  // namespace sandlark::menu_rewards
