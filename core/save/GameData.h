#pragma once

#include "core/save/DailyRewardData.h"
#include "core/save/ModeData.h"
#include "core/save/SandboxData.h"

namespace sandlark::core {

/// The sound settings.
struct SoundData {
    void Describe(Fields& fields);

    bool SoundEnabled = true;
    /// The volume, 0 to 1.
    float SoundValue = 0.75f;
};

/// Which modes have been opened.
struct UnlockingGameModeData {
    void Describe(Fields& fields);

    std::string DateTime;
    bool FlappyModeUnlocked = false;
    bool PlatformerModeUnlocked = false;
    bool SandboxModeUnlocked = false;
};

/// The saved record: all of the player's progress. Its member names are the keys of the stored text.
///
/// A loaded record holds every sub-record named here but `DailyRewardData`. That one, and the optional members
/// of the sub-records, are empty until their reader sets them up.
struct GameData {
    void Describe(Fields& fields);

    /// Copies from `defaults` the sub-records that it lacks and that scenes count on.
    void CompleteFrom(const GameData& defaults);

    std::optional<core::PlatformerData> PlatformerData;
    std::optional<core::SandboxData> SandboxData;
    std::optional<core::FlappyData> FlappyData;
    std::optional<core::AngryData> AngryData;
    std::optional<core::SoundData> SoundData;
    /// Empty in a record that was never saved.
    std::string SavedDateTime;
    std::optional<core::UnlockingGameModeData> UnlockingGameModeData;
    std::optional<core::DailyRewardData> DailyRewardData;
    int SaveVersion = 0;
    /// New with every save.
    std::string SaveGUI;
    std::optional<core::ShootData> ShootData;
    std::optional<core::DestroyData> DestroyData;
    std::optional<core::ArcherData> ArcherData;
    /// The balance of the soft currency.
    int RouletteScore = 0;
    std::optional<core::RescueRagdollData> RescueRagdollData;
    std::optional<core::HalloweenData> HalloweenData;
    std::optional<core::ThrowSpearData> ThrowSpearData;
    std::optional<DefaultData> StackAndFightData;
    std::optional<DefaultData> NinjaSandlarkData;
};

}  // namespace sandlark::core
