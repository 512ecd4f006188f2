/*
 * Builds the mode cards and unlock windows of a test scene on the real progress record. Once the
 * services are ready, it constructs the three windows, opens at most one of them according to the
 * record, and only then constructs the cards, whose own check would otherwise unlock the flight
 * first. Teardown disposes of the cards and then the windows.
 */
#pragma once

#include "arcade_modes/mode_unlock/GameModeUnlocker.h"
#include "arcade_modes/mode_unlock/UnlockWindows.h"
#include "core/bootstrap/CompositeRoot.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::arcade_modes::mode_unlock {

/// Hosts the mode cards and the windows as the screens would: the slingshot's HUD offers the flight once its time
/// has come, else the sandbox past its level; the flight's HUD offers the platformer once the best score is enough.
class ModeUnlockRoot final : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override {
        CompositeRoot::Describe(fields);
        FIELDS(_flappyButton, _platformerButton, _sandboxButton, _flappyWindow, _platformerWindow, _sandboxHint,
               _gameOver);
    }

    // Gives the live record of the progress service by reference, so changes to it are seen by the
    // game.
    core::GameData& Record() { return ProgressService().GameData(); }

private:
    void InitializeInfrastructure() override {
        core::GameData& record = Record();
        core::UnlockingGameModeData& modes = *record.UnlockingGameModeData;
        const core::ScriptableUnlockConditions& conditions = *ScriptableUnlockConditions();
        _flappyWindow->Construct(SceneLoader(), &modes, &conditions, SaveLoadService());
        _platformerWindow->Construct(SceneLoader(), &modes, SaveLoadService());
        _sandboxHint->Construct(SceneLoader(), SaveLoadService());

        // Before the cards, which would open the flight themselves.
        if (!modes.FlappyModeUnlocked && _flappyWindow->CanUnlockFlappy(modes.DateTime)) {
            // The branches exclude one another: when the flight is due and the best score is high
            // enough too, only the flight is offered. Returning from its window runs the callback,
            // which shows the game over screen.
            _flappyWindow->OpenUnlockModeWindow([this] { core::ExtentionsCanvases::EnableGroup(_gameOver); });
        } else if (!modes.PlatformerModeUnlocked &&
                   record.FlappyData->BestScore >= conditions.BestFlappyScorePlatformerUnlock()) {
            _platformerWindow->Open();
        } else if (record.AngryData->CurrentLevelNumber > conditions.PassedAngryLevelsSandboxUnlock()) {
            // The current level must be above the threshold: with a threshold of 1, the hint
            // appears at level 2, once level 1 is passed.
            _sandboxHint->ShowHint();
        }

        for (const Ref<GameModeUnlocker>& button : {_flappyButton, _platformerButton, _sandboxButton}) {
            button->Construct(this, record, &conditions, SaveLoadService());
        }
    }

    void OnDestroy() override {
        for (const Ref<GameModeUnlocker>& button : {_flappyButton, _platformerButton, _sandboxButton}) {
            // A reference may be empty by the time of teardown, so each is tested first.
            if (button) button->Dispose();
        }
        if (_flappyWindow) _flappyWindow->Dispose();
        if (_platformerWindow) _platformerWindow->Dispose();
        if (_sandboxHint) _sandboxHint->Dispose();
    }

    // These are filled from the scene through Describe. InitializeInfrastructure uses the cards
    // and windows without a test, so the scene must set each one.
    Ref<GameModeUnlocker> _flappyButton;
    Ref<GameModeUnlocker> _platformerButton;
    Ref<GameModeUnlocker> _sandboxButton;
    Ref<AngryFlappyUnlocker> _flappyWindow;
    Ref<FlappyPlatformerUnlocker> _platformerWindow;
    Ref<SandboxUnlockHint> _sandboxHint;
    Ref<CanvasGroup> _gameOver;
};

}  // namespace sandlark::arcade_modes::mode_unlock
