#pragma once

#include <vector>

#include "core/save/DailyRewardData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Command;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class DailyRewardButton;

/// The calendar's window.
class DailyRewardView : public Component {
public:
    using Days = std::vector<core::DailyRewardItemData>;
    using Groups = std::vector<Ref<CanvasGroup>>;

    DailyRewardView();
    ~DailyRewardView() override;
    void Describe(Fields& fields) override;

    /// Shows the days as they stand; it may be called again.
    virtual void Construct(bool isAbleToClaim, const Days& dailyRewardDataList, const Groups* gameWindows,
                           Action dailyClaimCallback);
    virtual void Dispose();

    /// Runs what the data has bound to it, usually `FadeIn`.
    virtual void Show();
    virtual void Hide();

private:
    void FadeIn();

    /// In the order of the days.
    std::vector<Ref<DailyRewardButton>> _dailyRewardButtonList;
    Ref<SceneObject> _windowToResize;
    /// May be none.
    Ref<CanvasGroup> _shopButton;
    Ref<CanvasGroup> _viewPanel;
    Ref<Button> _closeButton;
    /// These fade back in when the window closes.
    Groups _deactivatedViewList;
    std::vector<Command> _onShow;

    Groups _gameWindows;
};

/// The calendar of the main menu, which has a button to open it and opens by itself when there is a day to claim.
class MenuDailyRewardView final : public DailyRewardView {
public:
    void Describe(Fields& fields) override;

    void Construct(bool isAbleToClaim, const Days& dailyRewardDataList, const Groups* gameWindows,
                   Action dailyClaimCallback) override;
    void Dispose() override;

    void Show() override;
    void Hide() override;

private:
    void SetButtonsActive(bool active);

    Ref<Button> _showButton;
    Ref<Button> _rouletteButton;
};

}  // namespace sandlark::sandbox_screen
