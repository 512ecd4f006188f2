/*
 * Starts the main menu from the saved game and leads from it into the game modes. OnCreate asks
 * for the save, and its callback either wires the menu or, on a first launch, goes straight to the
 * sandbox. Wiring builds the shared services and hands them to the shop, the ads, the daily reward
 * and the roulette. From then on a click saves the game and loads a scene, and the loading window
 * comes up when the loader calls back.
 */
#include "menu_rewards/main_menu/MainMenuPresenter.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameDataFactory.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "menu_rewards/main_menu/BalanceView.h"
#include "menu_rewards/roulette/RewardRoulette.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "sandbox_screen/windows/ShopHUDPresenter.h"

namespace sandlark::menu_rewards {

using namespace core;

void MainMenuPresenter::Describe(Fields& fields) {
    FIELDS(_sandboxGameButton, _flappyRagdollGameButton, _angryRagdollGameButton, _ragdollPlatformerGameButton,
           _pixelActionGameButton);
    FIELDS(_loadWindow, _gameModeButtons, _eventsView, _gameDataFactory, _dailyRewardRoot, _miniGameNotationsWindow);
    FIELDS(_eventButtonsObserver, _shopHUDPresenter, _adsPresenterComponent, _rewardRoulette, _bombasticRagdollGame);
    FIELDS(_balanceView, _soundMaster);
}

void MainMenuPresenter::OnCreate() {
    _saveLoadService.emplace(_progressService, this, _gameDataFactory);
    // Nothing is wired before this callback, since the parts of the menu are built on the loaded
    // progress.
    _saveLoadService->Load([this](std::shared_ptr<GameData> stored) { CheckFirstLaunch(std::move(stored)); });
}

void MainMenuPresenter::OnDestroy() {
    // If the menu was never wired, as on a first launch, there is nothing to take down.
    if (!_inited) return;
    _dailyRewardRoot->Dispose();
    _eventButtonsObserver.Dispose();
    _rewardRoulette->Dispose();
    for (const Ref<Button>& button : {_sandboxGameButton, _flappyRagdollGameButton, _angryRagdollGameButton,
                                      _ragdollPlatformerGameButton, _pixelActionGameButton}) {
        // The pixel-action button may be absent, as in Wire.
        if (button) button->Clicked.Remove(this);
    }
}

void MainMenuPresenter::CheckFirstLaunch(std::shared_ptr<GameData> stored) {
    // A save without a date counts as no save, and so as a first launch.
    if (stored && !stored->SavedDateTime.empty()) {
        // Must come before Wire, which reads its game data from the service.
        _progressService.SetData(std::move(stored));
        Wire();
    } else {
        SetLang(LangEn);
        // Loads directly, without the loading window or a save, as there is no progress to keep
        // yet.
        SceneManager::Load(NameOf(Scenes::Sandbox));
    }
}

void MainMenuPresenter::SetLang(std::string_view language) {
    Localization::SetAutoDetect(false);
    Localization::SetCurrentLanguage(language);
}

void MainMenuPresenter::Wire() {
    // A reference, not a copy: the roulette is given the address of this same object below.
    GameData& gameData = _progressService.GameData();
    _soundMaster->Construct(gameData.SoundData.value());
    _soundMaster->OnSwitchSound(gameData.SoundData->SoundEnabled);
    _rayCaster.emplace(Camera::Main());

    _sandboxGameButton->Clicked.Add(this, &MainMenuPresenter::OnSandboxGameClicked);
    _flappyRagdollGameButton->Clicked.Add(this, &MainMenuPresenter::OnFlappyRagdollGameClicked);
    _angryRagdollGameButton->Clicked.Add(this, &MainMenuPresenter::OnAngryRagdollGameClicked);
    _ragdollPlatformerGameButton->Clicked.Add(this, &MainMenuPresenter::OnRagdollPlatformer);
    if (_pixelActionGameButton) _pixelActionGameButton->Clicked.Add(this, &MainMenuPresenter::OnPixelActionClicked);

    const std::vector<Ref<CanvasGroup>> panels{_gameModeButtons, _eventsView};
    _dailyRewardRoot->Construct(*_saveLoadService, _progressService, &panels);
    // The order matters from here on. The HUD, the balance and the roulette take parts of the shop
    // root, and the ads presenter takes the notice window, so each of those is set up before its
    // users.
    _shopRoot.emplace(_progressService, *_saveLoadService);
    _miniGameNotationsWindow->Construct(this);
    _adsPresenterComponent->Construct(_miniGameNotationsWindow);
    // The event buttons call ChooseGame with their own mode and scene, so they save and report
    // just as the sandbox button does.
    _eventButtonsObserver.Construct(_progressService, std::bind_front(&MainMenuPresenter::ChooseGame, this));
    _shopHUDPresenter->Construct(*_shopRoot, _progressService);
    _balanceView->Construct(_shopRoot->Wallet());
    _bombasticRagdollGame->SetSoundMaster(_soundMaster);
    // Comes last because it takes the most: the save service, the ads, the tap game, the ray
    // caster and the shop must all be there.
    _rewardRoulette->Construct(&gameData, *_saveLoadService, _adsPresenterComponent, _sceneLoader, _loadWindow,
                               _bombasticRagdollGame, *_rayCaster, _shopRoot->ShopPurchase());

    // Set only when all is constructed, because OnDestroy takes it as leave to dispose of these
    // parts.
    _inited = true;
    ExtentionsCanvases::DisableGroupImmieditely(_loadWindow);
}

void MainMenuPresenter::OnSandboxGameClicked() {
    ChooseGame(GameMode::Sandbox_mode, Scenes::Sandbox);
}

void MainMenuPresenter::OnFlappyRagdollGameClicked() {
    ChooseGame(GameMode::FlappyRagdoll_mode, Scenes::FlappyRagdoll);
}

void MainMenuPresenter::OnAngryRagdollGameClicked() {
    ChooseGame(GameMode::AngryRagdolls_mode, Scenes::AngryRagdoll);
}

void MainMenuPresenter::OnRagdollPlatformer() {
    ChooseGame(GameMode::Platformer_mode, Scenes::RagdollPlatformer);
}

// Does not go through ChooseGame, so it saves and loads in the same way but reports no mode to
// analytics.
void MainMenuPresenter::OnPixelActionClicked() {
    _saveLoadService->Save();
    _sceneLoader.Load(Scenes::PixelAction, [this] { OnLoadSceneStarted(); });
}

void MainMenuPresenter::ChooseGame(GameMode gameMode, Scenes scene) {
    // Saved before the load begins, so that what was earned in the menu is stored before its scene
    // goes away.
    _saveLoadService->Save();
    AnalyticEvents::OnGameModeSelected(std::string(NameOf(gameMode)) + " selected");
    _sceneLoader.Load(scene, [this] { OnLoadSceneStarted(); });
}

// Runs as the loader's callback, so the window appears only once the loader has taken up the
// request.
void MainMenuPresenter::OnLoadSceneStarted() {
    ExtentionsCanvases::EnableGroup(_loadWindow);
}

}  // namespace sandlark::menu_rewards
