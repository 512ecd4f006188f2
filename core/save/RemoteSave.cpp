/*
 * Folds the device's progress into a cloud record and logs how cloud loads and saves end. `Merge`
 * hands each part to a helper that changes `remote` in place: numbers keep the larger value, flags
 * that are set on either side stay set, and names or timers that `remote` lacks are added. What no
 * helper touches stays as `remote` had it.
 */
#include "core/save/RemoteSave.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/GameData.h"
#include "engine/scene/Log.h"

namespace sandlark::core {
namespace {

void KeepLarger(int& remote, int device) {
    remote = std::max(remote, device);
}

// The two numbers move as a pair, so they come from one side. A tie goes to the device: remote 4
// with randomized 9 and device 4 with randomized 2 give 4 and 2.
void MergeLevels(std::optional<EventLevelData>& remote, const std::optional<EventLevelData>& device) {
    if (!remote) {
        remote = device;
    } else if (device && device->CurrentLevelNumber >= remote->CurrentLevelNumber) {
        remote->CurrentLevelNumber = device->CurrentLevelNumber;
        remote->RandomizedLevelNumber = device->RandomizedLevelNumber;
    }
}

// Types identify timers. The defaults go in before the device's list, so a default timer that the
// device also has is found by its type and raised, not added twice. A timer at 40 in `remote` and
// 90 on the device ends at 90.
void MergeTimers(SandboxData& remote, const SandboxData& device, const SandboxData& defaults) {
    if (!remote.TimerUnlockableDataList) remote.TimerUnlockableDataList.emplace();
    TimerUnlockableDataList& timers = *remote.TimerUnlockableDataList;

    if (const auto& initial = defaults.TimerUnlockableDataList; initial && timers.Count() < initial->Count()) {
        for (const TimerUnlockableData& timer : initial->TimeUnlockableDataList) {
            if (!timers.Find(timer.Type)) timers.Add(timer);
        }
    }
    // This exit comes after the defaults, so `remote` gets those even when the device has no
    // timers.
    if (!device.TimerUnlockableDataList) return;
    for (const TimerUnlockableData& timer : device.TimerUnlockableDataList->TimeUnlockableDataList) {
        if (TimerUnlockableData* known = timers.Find(timer.Type)) {
            KeepLarger(known->TimeSpent, timer.TimeSpent);
        } else {
            timers.Add(timer);
        }
    }
}

void MergeSandbox(SandboxData& remote, const SandboxData& device, const SandboxData& defaults) {
    for (const auto step : {&SandboxData::FirstStep, &SandboxData::SecondStep, &SandboxData::ThirdStep,
                            &SandboxData::FourthStep, &SandboxData::FifthStep, &SandboxData::TutorialDone}) {
        remote.*step |= device.*step;
    }
    for (const std::string& name : device.UnblockItems) {
        if (!remote.IsUnblocked(name)) remote.UnblockItems.push_back(name);
    }
    MergeTimers(remote, device, defaults);
}

// An absent calendar is created on either side, so this can change `device` too. The days in
// `remote` decide what is compared, and a claim on either side counts.
void MergeCalendars(std::optional<DailyRewardData>& remote, std::optional<DailyRewardData>& device) {
    if (!remote) remote.emplace();
    if (!device) device.emplace();
    for (DailyRewardItemData& day : remote->DailyRewardItemDataList) {
        for (const DailyRewardItemData& other : device->DailyRewardItemDataList) {
            if (other.DailyRewardType == day.DailyRewardType) day.IsClaimed |= other.IsClaimed;
        }
    }
}

}  // namespace

// The mode parts and the sandbox parts are dereferenced unchecked, so they must be present in the
// records passed in. Event levels, timers and calendars may be absent.
void RemoteSave::Merge(GameData& remote, GameData& device, const GameData& defaults) {
    KeepLarger(remote.SaveVersion, device.SaveVersion);
    KeepLarger(remote.RouletteScore, device.RouletteScore);
    KeepLarger(remote.PlatformerData->CurrentLevelNumber, device.PlatformerData->CurrentLevelNumber);
    KeepLarger(remote.AngryData->CurrentLevelNumber, device.AngryData->CurrentLevelNumber);
    KeepLarger(remote.FlappyData->BestScore, device.FlappyData->BestScore);
    // These members share one type, so a single loop over member pointers can serve them.
    for (const auto mode : {&GameData::ShootData, &GameData::DestroyData, &GameData::ArcherData,
                            &GameData::RescueRagdollData, &GameData::HalloweenData, &GameData::ThrowSpearData}) {
        MergeLevels((remote.*mode)->EventLevelData, (device.*mode)->EventLevelData);
    }
    MergeSandbox(*remote.SandboxData, *device.SandboxData, *defaults.SandboxData);
    MergeCalendars(remote.DailyRewardData, device.DailyRewardData);
}

void RemoteSave::OnLoaded() {
    Log::Warning("Cloud load success!");
}

void RemoteSave::OnLoadFailed(std::string_view error) {
    Log::Warning(fmt::format("Load failed with error: {}", error));
}

void RemoteSave::OnSaved() {
    Log::Warning("Success!");
}

void RemoteSave::OnSaveFailed(std::string_view error) {
    Log::Warning(fmt::format("Error: {}", error));
}

}  // namespace sandlark::core
