#pragma once

#include <optional>
#include <vector>

#include "engine/art/Sprite.h"
#include "engine/scene/Resources.h"
#include "menu_rewards/shop/Unlockable.h"

namespace sandlark::core {
struct SandboxData;
}

namespace sandlark::menu_rewards {

/// How rare a reward is.
NAMED_ENUM(ItemsUniqueness, None, Common, Uncommon, Rare, Mythical, Legendary, Ancient, Immortal, Arcana, Tier1, Tier2,
           Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9, Tier10);

/// One reward of the roulette.
class RouletteRewardType : public Unlockable {
public:
    void Describe(Fields& fields);

    menu_rewards::ItemsUniqueness ItemsUniqueness() const { return _itemsUniqueness; }
    const sandlark::Sprite& Sprite() const { return _sprite; }
    /// How often the reel goes round on the way to it.
    int FullRevolutionsCount() const { return _fullRevolutionsCount; }

private:
    menu_rewards::ItemsUniqueness _itemsUniqueness{};
    sandlark::Sprite _sprite;
    int _fullRevolutionsCount = 3;
};

/// A bucket: the rewards of one rarity that are still to be won.
class RouletteRewards {
public:
    explicit RouletteRewards(menu_rewards::ItemsUniqueness itemsUniqueness) : _itemsUniqueness(itemsUniqueness) {}

    menu_rewards::ItemsUniqueness ItemsUniqueness() const { return _itemsUniqueness; }
    const std::vector<RouletteRewardType>& RouletteRewardTypes() const { return _rouletteRewardTypes; }

    void AddReward(const RouletteRewardType& reward) { _rouletteRewardTypes.push_back(reward); }
    /// Keeps all but those named like one of these.
    void RemoveRewards(const std::vector<RouletteRewardType>& rewards);
    /// These remove the first of that name, if it holds one.
    void TryRemoveReward(const RouletteRewardType& reward) { RemoveRewardTargetly(reward); }
    void RemoveRewardTargetly(const RouletteRewardType& reward) { RemoveRewardTargetly(reward.Name()); }
    void RemoveRewardTargetly(std::string_view name);

private:
    menu_rewards::ItemsUniqueness _itemsUniqueness;
    std::vector<RouletteRewardType> _rouletteRewardTypes;
};

/// The rewards and the cooldown, shared by all scenes for as long as the game runs. Nothing of it is saved.
class RouletteData final : public DataAsset {
public:
    /// Seconds between two spins.
    static constexpr float Cooldown = 180;

    void Describe(Fields& fields) override;

    const std::vector<RouletteRewardType>& AllRouletteRewards() const { return _allRouletteRewards; }
    /// Drops from the buckets whatever the player owns.
    void CheckReceivedRewards(const core::SandboxData* sandboxData);
    /// A random one from the first bucket that holds any.
    std::optional<RouletteRewardType> DetermineReward();
    void DeleteClaimedReward(const RouletteRewardType& reward);
    /// Whether any is left.
    bool CheckForRewards() { return FirstFilledBucket() != nullptr; }
    void ResetRouletteTimer() { RouletteTimer = Cooldown; }

    /// Seconds of the cooldown that are left.
    float RouletteTimer = 0;

private:
    std::vector<RouletteRewards>& Buckets();
    const RouletteRewards* FirstFilledBucket();

    std::vector<RouletteRewardType> _allRouletteRewards;
    /// The rarities, in the order in which they are served.
    std::vector<ItemsUniqueness> _itemsUniqueness;

    /// Sorted out of the two lists at first use, so that no reward can lie in a bucket of another rarity.
    std::vector<RouletteRewards> _actualRewardsList;
};

}  // namespace sandlark::menu_rewards
