/*
 * Names the fields that make up the saved record and fills gaps in it from a default one. Gaps are
 * filled by whole sub-records, so one that is present is kept as it is.
 */
#include "core/save/GameData.h"

#include "engine/scene/Fields.h"

namespace sandlark::core {

void SoundData::Describe(Fields& fields) {
    FIELDS(SoundEnabled, SoundValue);
}

void UnlockingGameModeData::Describe(Fields& fields) {
    FIELDS(DateTime, FlappyModeUnlocked, PlatformerModeUnlocked, SandboxModeUnlocked);
}

void GameData::Describe(Fields& fields) {
    FIELDS(PlatformerData, SandboxData, FlappyData, AngryData, SoundData, SavedDateTime, UnlockingGameModeData,
           DailyRewardData, SaveVersion, SaveGUI, ShootData, DestroyData, ArcherData, RouletteScore, RescueRagdollData,
           HalloweenData, ThrowSpearData, StackAndFightData, NinjaSandlarkData);
}

void GameData::CompleteFrom(const GameData& defaults) {
    // The fold visits each member pointer in turn and keeps the record's own value if it has one.
    // A loaded volume of 0.3 survives, while absent sound settings are copied whole, and stay
    // absent if the defaults lack them too.
    const auto complete = [&](auto... parts) { ((this->*parts = this->*parts ? this->*parts : defaults.*parts), ...); };
    complete(&GameData::PlatformerData, &GameData::SandboxData, &GameData::FlappyData, &GameData::AngryData,
             &GameData::SoundData, &GameData::UnlockingGameModeData, &GameData::ShootData, &GameData::DestroyData,
             &GameData::ArcherData, &GameData::RescueRagdollData, &GameData::HalloweenData, &GameData::ThrowSpearData,
             &GameData::StackAndFightData, &GameData::NinjaSandlarkData);
}

}  // namespace sandlark::core
