#pragma once

#include "sandbox_screen/menus/ActionsMenuData.h"
#include "sandbox_screen/menus/SideBarMenuButton.h"
#include "sandbox_screen/windows/ITimeMenu.h"

namespace sandlark::sandbox_screen {

class IItemsMenu;

/// Lets the roulette end a pause and slow motion.
class IRouletteTimeSettings {
public:
    virtual ~IRouletteTimeSettings() = default;

    virtual void TryGetNormalTimeScale() = 0;
};

/// The sliding panel with the buttons for pause, slow motion and hiding the HUD.
class TimeMenu final : public Tracked, public ITimeMenu, public IRouletteTimeSettings {
public:
    /// The time scale of slow motion.
    static constexpr float RapidTime = 0.3f;

    void Describe(Fields& fields);

    void Construct(Ref<IIconsAnimator> animator, Ref<IItemsMenu> itemsMenu, const ActionsMenuData& actionMenus);
    void Dispose() {}

    void SetPause() override { SetSpeed(true, _onRapid); }
    void SetPlay() override;
    void ResetTimeScale() override;
    void DisablePauseButton() override;
    void OnAdActive(bool active) override;
    void Show() override;
    void Hide() override;
    void TryGetNormalTimeScale() override;
    void OnInBackgroundChange(bool inBackground);

private:
    void OnPlayPauseClicked();
    void OnTimeScaleClicked();
    void OnHideShowClicked();
    void SetSpeed(bool isPaused, bool isSlow);

    SideBarMenuButton _sideBarMenuButton;
    Ref<Button> _playPauseButton;
    Ref<Button> _timeScaleButton;
    Ref<Button> _menuHideShowButton;
    /// The frame of the slow-motion button.
    Ref<Image> _time;
    Ref<Image> _play;
    Ref<Image> _pause;
    Ref<Image> _showMenus;
    Ref<Image> _hideMenus;
    /// What it hides. Its own panel and opener must lie outside these, or the HUD could never come back.
    std::vector<Ref<CanvasGroup>> _canvasGroups;

    ActionsMenuData _actionMenus;
    Ref<IIconsAnimator> _animator;
    Ref<IItemsMenu> _itemsMenu;
    bool _onPause = false;
    bool _onRapid = false;
    bool _hasHided = false;
    bool _isAdActive = false;
};

}  // namespace sandlark::sandbox_screen
