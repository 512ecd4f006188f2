#pragma once

#include <optional>

#include "core/raycast/RayCaster.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "menu_rewards/shop/ShopRoot.h"
#include "sandbox_screen/windows/EventButtonsObserver.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::sandbox_screen {
class DailyRewardRoot;
class MiniGameNotationsWindow;
class ShopHUDPresenter;
}  // namespace sandlark::sandbox_screen

namespace sandlark::menu_rewards {

class BalanceView;
class BombasticRagdollGame;
class MiniGameAdsPresenter;
class RewardRoulette;

/// Wires the main menu from the saved record, which it takes as it is, whatever its version. A new player, who has
/// none, goes straight on to the sandbox.
class MainMenuPresenter final : public Component {
public:
    /// The language of a new player.
    static constexpr std::string_view LangEn = Localization::English;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void CheckFirstLaunch(std::shared_ptr<core::GameData> stored);
    static void SetLang(std::string_view language);
    void Wire();

    void OnSandboxGameClicked();
    void OnFlappyRagdollGameClicked();
    void OnAngryRagdollGameClicked();
    void OnRagdollPlatformer();
    /// The pixel-character phase has no mode of its own to report.
    void OnPixelActionClicked();
    void ChooseGame(core::GameMode gameMode, core::Scenes scene);
    void OnLoadSceneStarted();

    Ref<Button> _sandboxGameButton;
    Ref<Button> _flappyRagdollGameButton;
    Ref<Button> _angryRagdollGameButton;
    Ref<Button> _ragdollPlatformerGameButton;
    Ref<Button> _pixelActionGameButton;
    Ref<CanvasGroup> _loadWindow;
    Ref<CanvasGroup> _gameModeButtons;
    Ref<CanvasGroup> _eventsView;
    std::shared_ptr<core::ScriptableGameDataFactory> _gameDataFactory;
    Ref<sandbox_screen::DailyRewardRoot> _dailyRewardRoot;
    Ref<sandbox_screen::MiniGameNotationsWindow> _miniGameNotationsWindow;
    sandbox_screen::EventButtonsObserver _eventButtonsObserver;
    Ref<sandbox_screen::ShopHUDPresenter> _shopHUDPresenter;
    Ref<MiniGameAdsPresenter> _adsPresenterComponent;
    Ref<RewardRoulette> _rewardRoulette;
    Ref<BombasticRagdollGame> _bombasticRagdollGame;
    Ref<BalanceView> _balanceView;
    Ref<core::ISoundMaster> _soundMaster;

    core::ProgressService _progressService;
    std::optional<core::SaveLoadService> _saveLoadService;
    core::SceneLoader _sceneLoader{*this};
    std::optional<core::RayCaster> _rayCaster;
    std::optional<ShopRoot> _shopRoot;
    bool _inited = false;
};

}  // namespace sandlark::menu_rewards
