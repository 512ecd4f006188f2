#pragma once

#include "engine/scene/Resources.h"

namespace sandlark::menu_rewards {

/// A level's rhythm, length and odds, named after the fields of the game and its randomiser that they replace.
struct BombasticLevelConfig final : DataAsset {
    void Describe(Fields& fields) override;

    float SpawnDelay = 0.1f;
    float DoubleSpawnRatio = 3;
    float SpawnedCount = 3;
    float LevelDuration = 10;
    float RagdollProbability = 0;
    float BombProbability = 0;
    int MaxCountRepeat = 4;
    int PossibleOptions = 2;
    int RagdollMultiplier = 4;
    int BombMultiplier = 4;
};

}  // namespace sandlark::menu_rewards
