#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
struct DailyRewardData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class DailyRewardView;

/// The seven-day calendar: its days are claimed in order, at most one on each UTC date, and it never starts over.
class DailyRewardRoot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Mends the stored calendar where it must, builds the window and saves.
    void Construct(Ref<core::ISaveLoadService> saveLoadService, Ref<core::IProgressService> progressService,
                   const std::vector<Ref<CanvasGroup>>* gameModeButtons);
    /// Builds the window anew, after the record has been loaded again.
    void UpdateSaveData();
    void Dispose();

    bool IsReadyToGetDaily() const;
    /// Claims the day that was next when the window was built.
    void ClaimDaily();
    /// Forgets when the last day was claimed, so that the next need not be waited for.
    void ResetDailyReward();

private:
    void OnEnable() override;
    void OnDisable() override;

    core::DailyRewardData& DailyRewardData() const;
    void CheckRecord();
    std::optional<size_t> FirstUnclaimedDay() const;
    void UpdateDailyRewardList();

    Ref<DailyRewardView> _dailyRewardView;
    /// May be none.
    Ref<Button> _resetDailyButton;

    Ref<core::IProgressService> _progressService;
    Ref<core::ISaveLoadService> _saveLoadService;
    /// The index of the day that the window offers next.
    std::optional<size_t> _currentData;
    std::vector<Ref<CanvasGroup>> _gameModeButtons;
};

}  // namespace sandlark::sandbox_screen
