/*
 * Draws ragdoll or bomb by weight, then picks a random template of that kind. Each draw first
 * passes the streak check, which may swap the result, and then shifts the weights against the
 * option that was drawn. Construct resets the weights alone, so the streak and the last option
 * carry over from one run to the next.
 */
#include "menu_rewards/tap_game/BombasticProgrammableRandom.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"

namespace sandlark::menu_rewards {
namespace {

constexpr int RagdollOption = static_cast<int>(RandomValues::Ragdoll);
constexpr int BombOption = static_cast<int>(RandomValues::Bomb);

}  // namespace

void BombasticProgrammableRandom::Describe(Fields& fields) {
    FIELDS(_ragdollProbability, _bombProbability, _maxCountRepeat, _possibleOptions);
    FIELDS(_ragdollMultiplier, _bombMultiplier, _ragdollPresenters, _bombPresenters);
}

void BombasticProgrammableRandom::SetConfig(const BombasticLevelConfig& config) {
    _ragdollProbability = config.RagdollProbability;
    _bombProbability = config.BombProbability;
    _maxCountRepeat = config.MaxCountRepeat;
    _possibleOptions = config.PossibleOptions;
    _ragdollMultiplier = config.RagdollMultiplier;
    _bombMultiplier = config.BombMultiplier;
}

Ref<BombasticPresenter> BombasticProgrammableRandom::GetBombasticPresenter() {
    const int option = GetRandomSpawn();
    // Must follow the draw, because it reads the last option that the draw has just stored.
    ChangePercentages();
    if (option == BombOption) return Random::Pick(_bombPresenters);
    return Random::Pick(_ragdollPresenters);
}

void BombasticProgrammableRandom::ChengeCurrentCount(int currentObject) {
    _currentCountRepeat = currentObject == _lastSpawnedObject ? _currentCountRepeat + 1 : 1;
}

int BombasticProgrammableRandom::GetRandomSpawn() {
    // Scaling by the total means that the weights need not add up to any fixed sum. With weights
    // of 46 and 52, a draw up to 46 gives a ragdoll and one from there to 98 a bomb.
    const float draw = Random::Range(0.f, 1.f) * TotalWeight();
    float reached = 0;
    for (int option = 0; option < _possibleOptions && option <= BombOption; ++option) {
        reached += _percentages[option];
        if (reached >= draw) return AcceptOrRefuse(option);
    }
    // Reached when fewer options are allowed than the weights cover, such as one option and a draw
    // beyond the ragdoll's weight. The streak then stays as it was.
    return RagdollOption;
}

int BombasticProgrammableRandom::AcceptOrRefuse(int option) {
    ChengeCurrentCount(option);
    _lastSpawnedObject = option;
    // With a limit of 4, three ragdolls in a row pass, and a fourth draw of one gives a bomb
    // instead.
    if (_currentCountRepeat < _maxCountRepeat) return option;
    _currentCountRepeat = 1;
    return option == RagdollOption ? BombOption : RagdollOption;
}

void BombasticProgrammableRandom::ChangePercentages() {
    const auto step = static_cast<float>(_lastSpawnedObject == BombOption ? _bombMultiplier : _ragdollMultiplier);
    for (int option = 0; option <= BombOption; ++option) {
        // From 50 and 50 with a multiplier of 4, drawing a ragdoll leaves 46 and 52.
        _percentages[option] += option == _lastSpawnedObject ? -step : step / 2;
    }
    // The total shrinks by half a step with each draw, so it runs out in time: 100 with steps of 4
    // lasts for 50 draws, and then the starting weights return.
    if (TotalWeight() <= 0) Construct();
}

}  // namespace sandlark::menu_rewards
