#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace sandlark::menu_rewards {

class BombasticBombPresenter;
class BombasticPresenter;
class BombasticRagdollPresenter;
struct BombasticLevelConfig;

/// The randomiser's options.
enum class RandomValues { Ragdoll, Bomb };

/// Chooses what is tossed next, by weights that lean away from the last choice, and cuts long streaks short.
class BombasticProgrammableRandom {
public:
    void Describe(Fields& fields);
    /// Sets the weights to their starting values.
    void Construct() { _percentages = {_ragdollProbability, _bombProbability}; }
    /// Its weights count from the next `Construct`.
    void SetConfig(const BombasticLevelConfig& config);

    /// A template.
    Ref<BombasticPresenter> GetBombasticPresenter();
    /// Lengthens the streak if this is the last option again, and otherwise starts a new one.
    void ChengeCurrentCount(int currentObject);

private:
    int GetRandomSpawn();
    int AcceptOrRefuse(int option);
    void ChangePercentages();
    float TotalWeight() const { return _percentages[0] + _percentages[1]; }

    /// The starting weights. Each draw moves them by a multiplier, so they should be far larger than that.
    float _ragdollProbability = 0;
    float _bombProbability = 0;
    /// The length of streak at which an option is refused.
    int _maxCountRepeat = 4;
    int _possibleOptions = 2;
    /// The weight that each option loses when it is drawn; the other gains half of that.
    int _ragdollMultiplier = 4;
    int _bombMultiplier = 4;
    std::vector<Ref<BombasticRagdollPresenter>> _ragdollPresenters;
    std::vector<Ref<BombasticBombPresenter>> _bombPresenters;

    /// By `RandomValues`.
    std::array<float, 2> _percentages{};
    int _lastSpawnedObject = 0;
    int _currentCountRepeat = 0;
};

}  // namespace sandlark::menu_rewards
