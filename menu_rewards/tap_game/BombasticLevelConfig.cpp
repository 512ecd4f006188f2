/*
 * Hands a level's ten tuning values to the field visitor, rhythm and length first, then the
 * randomiser's odds and limits.
 */
#include "menu_rewards/tap_game/BombasticLevelConfig.h"

#include "engine/scene/Fields.h"

namespace sandlark::menu_rewards {

void BombasticLevelConfig::Describe(Fields& fields) {
    FIELDS(SpawnDelay, DoubleSpawnRatio, SpawnedCount, LevelDuration);
    FIELDS(RagdollProbability, BombProbability, MaxCountRepeat, PossibleOptions, RagdollMultiplier, BombMultiplier);
}

}  // namespace sandlark::menu_rewards
