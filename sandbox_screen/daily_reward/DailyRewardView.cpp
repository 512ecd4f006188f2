/*
 * Fills the calendar's window from the list of days, and opens and closes it. The base class sets
 * up the day buttons and the close button; the menu's version adds a button that opens the window
 * and hides two menu buttons while it is open. Showing goes through commands bound in the data,
 * while hiding works on the canvas groups directly.
 */
#include "sandbox_screen/daily_reward/DailyRewardView.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/daily_reward/DailyRewardButton.h"

namespace sandlark::sandbox_screen {

using namespace core;

// The header only forward-declares Command, and building or destroying a vector of it takes the
// full type, so both are defined here.
DailyRewardView::DailyRewardView() = default;
DailyRewardView::~DailyRewardView() = default;

void DailyRewardView::Describe(Fields& fields) {
    FIELDS(_dailyRewardButtonList, _windowToResize, _shopButton, _viewPanel, _closeButton, _deactivatedViewList,
           _onShow);
    COMMAND(FadeIn);
}

void DailyRewardView::Construct(bool isAbleToClaim, const Days& dailyRewardDataList, const Groups* gameWindows,
                                Action dailyClaimCallback) {
    _gameWindows = Require(gameWindows, "gameWindows");

    bool allClaimedSoFar = true;
    for (size_t index = 0; index < dailyRewardDataList.size(); ++index) {
        // For claimed, claimed, open, open: the first two show as claimed, the third is next and
        // gets the callback, and the fourth is neither. The flag has to drop before the call
        // below, which passes it on as isClaimed.
        const bool isNext = allClaimedSoFar && !dailyRewardDataList[index].IsClaimed;
        if (isNext) allClaimedSoFar = false;
        // There must be at least as many buttons as days, since at() throws past the end.
        _dailyRewardButtonList.at(index)->Construct(isNext && isAbleToClaim, allClaimedSoFar, static_cast<int>(index),
                                                    isNext ? dailyClaimCallback : Action());
    }

    // Unbinds what an earlier call has bound.
    Dispose();
    // Hide is virtual, so in the menu this click runs the override, which also brings the menu's
    // buttons back.
    _closeButton->Clicked.Add(this, &DailyRewardView::Hide);
}

void DailyRewardView::Dispose() {
    if (_closeButton) _closeButton->Clicked.Remove(this);
}

void DailyRewardView::Show() {
    for (const Command& command : _onShow) command.Run();
}

void DailyRewardView::FadeIn() {
    ExtentionsCanvases::EnableGroup(_viewPanel);
}

void DailyRewardView::Hide() {
    ExtentionsCanvases::DisableGroup(_viewPanel);
    if (_shopButton) ExtentionsCanvases::EnableGroup(_shopButton, 0);
    for (const Ref<CanvasGroup>& group : _deactivatedViewList) ExtentionsCanvases::EnableGroup(group);
}

void MenuDailyRewardView::Describe(Fields& fields) {
    DailyRewardView::Describe(fields);
    FIELDS(_showButton, _rouletteButton);
}

void MenuDailyRewardView::Construct(bool isAbleToClaim, const Days& dailyRewardDataList, const Groups* gameWindows,
                                    Action dailyClaimCallback) {
    // The base calls Dispose, which resolves to the override below and unbinds _showButton too, so
    // that button can only be bound after this call.
    DailyRewardView::Construct(isAbleToClaim, dailyRewardDataList, gameWindows, std::move(dailyClaimCallback));
    _showButton->Clicked.Add(this, &MenuDailyRewardView::Show);
    if (isAbleToClaim) Show();
}

void MenuDailyRewardView::Dispose() {
    DailyRewardView::Dispose();
    if (_showButton) _showButton->Clicked.Remove(this);
}

void MenuDailyRewardView::Show() {
    SetButtonsActive(false);
    DailyRewardView::Show();
}

void MenuDailyRewardView::Hide() {
    SetButtonsActive(true);
    DailyRewardView::Hide();
}

void MenuDailyRewardView::SetButtonsActive(bool active) {
    _showButton->Object().SetActive(active);
    _rouletteButton->Object().SetActive(active);
}

}  // namespace sandlark::sandbox_screen
