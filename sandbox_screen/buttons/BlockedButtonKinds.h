/*
 * Gives the kinds of locked spawn button, for ragdolls and for items. Each is a template over the
 * content enumeration and overrides only the parts of `BlockedButtonPresenter` where its rule
 * differs; the final classes at the end fix `T`. A button has to be constructed before its lock
 * means anything. After that `CheckUnlockStatus` refreshes it, and the timer and ad kinds also
 * open through `OnUnblocked`.
 */
#pragma once

#include "core/save/DailyRewardData.h"
#include "core/scenes/Scenes.h"
#include "sandbox_screen/buttons/BlockedButtonPresenter.h"

namespace sandlark {
class Text;
}

namespace sandlark::core {
struct TimerUnlockableData;
}

namespace sandlark::sandbox_screen {

class BlockedButtonTimer;
class IADSaveChecker;

/// Unlocks after some time on the screen that constructed it, counted over all visits.
template <class T>
class TimerBlockedButtonPresenter : public BlockedButtonPresenter<T> {
public:
    void Describe(Fields& fields) override;

    /// Here the counted seconds alone decide; a later check goes by the name.
    void Construct(const IBlockedButtonDataProvider& dataProvider) override;
    void CheckUnlockStatus() override;

private:
    // Closing the page saves the seconds counted so far, though the count itself goes on.
    void OnDisable() override { SaveTimeSpent(); }
    // Shows the remaining time only while the button is locked.
    void SetBlocked(bool blocked) override;

    core::TimerUnlockableData& UnblockableData();
    // Zero or less means that the wait is over.
    float TimeLeft();
    void Tick();
    void SaveTimeSpent();

    /// In seconds.
    float _blockedTime = 300;
    Ref<Text> _timerText;

    // Empty when the wait was already over at `Construct`.
    Ref<BlockedButtonTimer> _blockedButtonTimer;
};

/// Unlocks for a rewarded ad.
template <class T>
class AdsBlockedButtonPresenter : public BlockedButtonPresenter<T> {
public:
    void SetChecker(Ref<IADSaveChecker> aDSaveChecker);

    void OnBlockedClicked(Ref<IRewardHandler> rewardHandler) override;
    // Also tells the checker, if one was set.
    void OnUnblocked() override;

private:
    Ref<IADSaveChecker> _aDSaveChecker;
};

/// Is unlocked while its day of the calendar is claimed.
template <class T>
class DailyBlockedButtonPresenter : public BlockedButtonPresenter<T> {
public:
    void Describe(Fields& fields) override;

    // Has the same name as its type, so inside this class the type must be written with `core::`.
    core::DailyRewardType DailyRewardType() const { return _dailyRewardType; }
    // Goes by the claim and not by the name, so the button locks again if the claim is gone at a
    // later check.
    void CheckUnlockStatus() override;

private:
    core::DailyRewardType _dailyRewardType = core::DailyRewardType::None;
};

/// Is out of sight until the roulette has granted its content.
template <class T>
class RouletteBlockedButtonPresenter : public BlockedButtonPresenter<T> {
public:
    // Sets the lock and the visibility together, from the name in the record.
    void CheckUnlockStatus() override;
};

/// Unlocks by progress in a mode.
template <class T>
class AchievementBlockedButtonPresenter : public BlockedButtonPresenter<T> {
public:
    void Describe(Fields& fields) override;

    // `BlockedButtonsHide` groups locked buttons by it; the lock itself still opens by name, as in
    // the base.
    core::GameMode UnlockGameMode() const { return _unlockGameMode; }

private:
    core::GameMode _unlockGameMode = core::GameMode::Sandbox_mode;
};

// Keeps other sources from instantiating these; the definitions are in BlockedButtonKinds.cpp.
extern template class TimerBlockedButtonPresenter<core::RagdollType>;
extern template class TimerBlockedButtonPresenter<core::ItemsType>;
extern template class AdsBlockedButtonPresenter<core::RagdollType>;
extern template class AdsBlockedButtonPresenter<core::ItemsType>;
extern template class DailyBlockedButtonPresenter<core::RagdollType>;
extern template class DailyBlockedButtonPresenter<core::ItemsType>;
extern template class RouletteBlockedButtonPresenter<core::RagdollType>;
extern template class RouletteBlockedButtonPresenter<core::ItemsType>;
extern template class AchievementBlockedButtonPresenter<core::RagdollType>;
extern template class AchievementBlockedButtonPresenter<core::ItemsType>;

class TimerBlockedRagdollButtonPresenter final : public TimerBlockedButtonPresenter<core::RagdollType> {};
class TimerBlockedItemButtonPresenter final : public TimerBlockedButtonPresenter<core::ItemsType> {};
class AdsBlockedRadgollButtonPresenter final : public AdsBlockedButtonPresenter<core::RagdollType> {};
class AdsBlockedItemButtonPresenter final : public AdsBlockedButtonPresenter<core::ItemsType> {};
class DailyBlockedRagdollButtonPresenter final : public DailyBlockedButtonPresenter<core::RagdollType> {};
class DailyBlockedItemButtonPresenter final : public DailyBlockedButtonPresenter<core::ItemsType> {};
class RouletteBlockedRagdollButtonPresenter final : public RouletteBlockedButtonPresenter<core::RagdollType> {};
class RouletteBlockedItemButtonPresenter final : public RouletteBlockedButtonPresenter<core::ItemsType> {};
class AchievementBlockedRadgollButtonPresenter final : public AchievementBlockedButtonPresenter<core::RagdollType> {};
class AchievementBlockedItemButtonPresenter final : public AchievementBlockedButtonPresenter<core::ItemsType> {};

}  // namespace sandlark::sandbox_screen
