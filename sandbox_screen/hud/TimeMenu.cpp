/*
 * Turns clicks, ads and background changes into a time scale and matching icons, and shows or
 * hides the HUD. Pause and slow motion are two separate flags, and SetSpeed is the one place that
 * writes them, so flags, icons and scale change together. ResetTimeScale is the exception: it sets
 * the scale and leaves flags and icons alone. While an ad is active, the clicks for pause and slow
 * motion and the background changes are ignored.
 */
#include "sandbox_screen/hud/TimeMenu.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "sandbox_screen/menus/ItemsMenu.h"

namespace sandlark::sandbox_screen {

using namespace core;

void TimeMenu::Describe(Fields& fields) {
    FIELDS(_sideBarMenuButton, _playPauseButton, _timeScaleButton, _menuHideShowButton, _time, _play, _pause,
           _showMenus, _hideMenus, _canvasGroups);
}

void TimeMenu::Construct(Ref<IIconsAnimator> animator, Ref<IItemsMenu> itemsMenu, const ActionsMenuData& actionMenus) {
    _animator = animator;
    _itemsMenu = itemsMenu;
    _actionMenus = actionMenus;
    _sideBarMenuButton.Construct(animator, {}, {});
    _playPauseButton->Clicked.Add(this, &TimeMenu::OnPlayPauseClicked);
    _timeScaleButton->Clicked.Add(this, &TimeMenu::OnTimeScaleClicked);
    _menuHideShowButton->Clicked.Add(this, &TimeMenu::OnHideShowClicked);
}

void TimeMenu::SetPlay() {
    // Passes the slow-motion flag on, so a game paused in slow motion goes back to 0.3 and not to
    // 1. When there is no pause, the scale is left untouched.
    if (_onPause) SetSpeed(false, _onRapid);
}

void TimeMenu::ResetTimeScale() {
    Time::SetScale(1);
}

void TimeMenu::DisablePauseButton() {
    _playPauseButton->SetEnabled(false);
}

void TimeMenu::OnAdActive(bool active) {
    _playPauseButton->SetEnabled(!active);
    _isAdActive = active;
}

void TimeMenu::Show() {
    for (const Ref<CanvasGroup>& group : _canvasGroups) ExtentionsCanvases::EnableGroup(group);
}

void TimeMenu::Hide() {
    for (const Ref<CanvasGroup>& group : _canvasGroups) ExtentionsCanvases::DisableGroup(group);
    _actionMenus.Close();
}

void TimeMenu::TryGetNormalTimeScale() {
    // Clears both flags at once; at normal speed it leaves alone a scale that other code has set.
    if (_onPause || _onRapid) SetSpeed(false, false);
}

void TimeMenu::OnInBackgroundChange(bool inBackground) {
    if (!_isAdActive) inBackground ? SetPause() : SetPlay();
}

void TimeMenu::OnPlayPauseClicked() {
    if (!_isAdActive) SetSpeed(!_onPause, _onRapid);
}

void TimeMenu::OnTimeScaleClicked() {
    // Slow motion can't be switched during a pause, because passing false here would end that
    // pause.
    if (!_onPause && !_isAdActive) SetSpeed(false, !_onRapid);
}

void TimeMenu::OnHideShowClicked() {
    // Flipped first, so everything below works from the new state: true means that the HUD is now
    // hidden.
    _hasHided = !_hasHided;
    _showMenus->Object().SetActive(_hasHided);
    _hideMenus->Object().SetActive(!_hasHided);
    if (_hasHided) {
        for (const Ref<CanvasGroup>& group : _canvasGroups) ExtentionsCanvases::DisableGroup(group);
        _itemsMenu->CloseLastMenu();
        _actionMenus.Close();
        _sideBarMenuButton.Hide(false);
    } else {
        _itemsMenu->OpenLastMenu();
        Show();
    }
}

void TimeMenu::SetSpeed(bool isPaused, bool isSlow) {
    _onPause = isPaused;
    _onRapid = isSlow;
    _play->Object().SetActive(isPaused);
    _pause->Object().SetActive(!isPaused);
    _animator->Paint(_time, isSlow);
    // Pause outranks slow motion: with both flags set the scale is 0, and 0.3 applies once the
    // pause ends.
    Time::SetScale(isPaused ? 0 : isSlow ? RapidTime : 1);
}

}  // namespace sandlark::sandbox_screen
