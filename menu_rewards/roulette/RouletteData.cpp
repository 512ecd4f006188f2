/*
 * Keeps the rewards still to be won, sorted into one bucket for each listed rarity, and draws from
 * the first bucket that is not empty. Access goes through Buckets, which fills them at first use;
 * from then on they only shrink, as owned and claimed rewards are taken out by name. A draw
 * removes nothing, so the same reward can come up again until it is claimed.
 */
#include "menu_rewards/roulette/RouletteData.h"

#include <algorithm>
#include <iterator>

#include "core/save/SandboxData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace sandlark::menu_rewards {

void RouletteRewardType::Describe(Fields& fields) {
    Unlockable::Describe(fields);
    FIELDS(_itemsUniqueness, _sprite, _fullRevolutionsCount);
}

void RouletteRewards::RemoveRewards(const std::vector<RouletteRewardType>& rewards) {
    std::erase_if(_rouletteRewardTypes, [&rewards](const RouletteRewardType& reward) {
        return std::ranges::find(rewards, reward.Name(), &RouletteRewardType::Name) != rewards.end();
    });
}

void RouletteRewards::RemoveRewardTargetly(std::string_view name) {
    const auto found = std::ranges::find(_rouletteRewardTypes, name, &RouletteRewardType::Name);
    // The name is not read after the erase, so it may belong to the erased reward itself.
    if (found != _rouletteRewardTypes.end()) _rouletteRewardTypes.erase(found);
}

void RouletteData::Describe(Fields& fields) {
    FIELDS(_allRouletteRewards, _itemsUniqueness, RouletteTimer);
}

void RouletteData::CheckReceivedRewards(const core::SandboxData* sandboxData) {
    const core::SandboxData& owned = Require(sandboxData, "sandboxData");
    for (RouletteRewards& bucket : Buckets()) {
        std::vector<RouletteRewardType> received;
        std::ranges::copy_if(bucket.RouletteRewardTypes(), std::back_inserter(received),
                             [&owned](const RouletteRewardType& reward) { return owned.IsUnblocked(reward.Name()); });
        bucket.RemoveRewards(received);
    }
}

// If Tier1 is listed before Tier3, no Tier3 reward is drawn while a Tier1 one is left.
std::optional<RouletteRewardType> RouletteData::DetermineReward() {
    const RouletteRewards* bucket = FirstFilledBucket();
    if (!bucket) return std::nullopt;
    return Random::Pick(bucket->RouletteRewardTypes());
}

void RouletteData::DeleteClaimedReward(const RouletteRewardType& reward) {
    for (RouletteRewards& bucket : Buckets()) {
        if (bucket.ItemsUniqueness() == reward.ItemsUniqueness()) bucket.TryRemoveReward(reward);
    }
}

std::vector<RouletteRewards>& RouletteData::Buckets() {
    // Buckets that have run empty still count as built, so won rewards do not come back.
    if (!_actualRewardsList.empty()) return _actualRewardsList;
    for (const ItemsUniqueness rarity : _itemsUniqueness) {
        RouletteRewards& bucket = _actualRewardsList.emplace_back(rarity);
        for (const RouletteRewardType& reward : _allRouletteRewards) {
            // A reward whose rarity is not listed lands in no bucket: it can dress the reel but is
            // never drawn.
            if (reward.ItemsUniqueness() == rarity) bucket.AddReward(reward);
        }
    }
    return _actualRewardsList;
}

const RouletteRewards* RouletteData::FirstFilledBucket() {
    for (const RouletteRewards& bucket : Buckets()) {
        if (!bucket.RouletteRewardTypes().empty()) return &bucket;
    }
    return nullptr;
}

}  // namespace sandlark::menu_rewards
