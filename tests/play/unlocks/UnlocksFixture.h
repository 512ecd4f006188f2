/*
 * Gives the tests of the calendar and the locks a scene root that constructs those parts on top of
 * the ordinary sandbox, and a fixture that starts such a scene. Launch leaves the calendar as it
 * comes up, while Play also closes it, which refreshes the tiles. Tests reach the live record and
 * the unlocker through Root and call Save themselves when a change is to outlast a restart.
 */
#pragma once

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/CompositeRootSandbox.h"
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockConditionsSystem.h"
#include "sandbox_screen/windows/Achievement.h"
#include "tests/support/SandboxTest.h"

namespace sandlark::sandbox_screen {

/// Constructs what the sandbox carries and leaves alone: the calendar and the locks. It also watches a mode.
class UnlocksRoot final : public CompositeRootSandbox {
public:
    void Describe(Fields& fields) override {
        CompositeRootSandbox::Describe(fields);
        FIELDS(_calendar, _closeCalendar, _achievement, _prize, _isNewPlayer, unlocker);
        COMMAND(GrantPrize);
    }

    core::GameData& Record() { return ProgressService().GameData(); }
    void Save() { SaveLoadService().Save(); }

    UnlockConditionsSystem unlocker;

private:
    void InitializeInfrastructure() override {
        // The tutorial itself stays out of the way in any case.
        Record().SandboxData->TutorialDone = true;
        CompositeRootSandbox::InitializeInfrastructure();
        // Set once the base has started up, and before the locks are constructed, so that they
        // meet the flag as it suits the scene: false for a new player, true otherwise.
        Record().SandboxData->TutorialDone = !_isNewPlayer;

        const std::vector<Ref<CanvasGroup>> noGroups;
        _calendar->Construct(SaveLoadService(), ProgressService(), &noGroups);
        _achievement->Construct(SceneLoader());
        unlocker.Construct(ScriptableUnlockConditions(), &*Record().SandboxData, _achievement, SaveLoadService());

        const Fields hud = Fields::Of(*_hudPresenter.As<Component>());
        // Found by the names the presenter gives its fields; a field renamed there has to be
        // renamed here too.
        _locks = hud.Find<UnlockableSandboxItems>("unlockableSandboxItems");
        _locks->Construct(SaveLoadService(), ProgressService(), &*Record().DailyRewardData,
                          hud.Find<HintUnlockNotationsWindow>("hintUnlockNotationsWindow"), this);
        // A claimed day opens its tile in the stored data, and the tiles take notice when the
        // calendar closes.
        _closeCalendar->Clicked.Add(this, [this] { _locks->UpdateButtons(); });
    }

    void GrantPrize() {
        // The prize is stored before the buttons are updated, as they would otherwise still find
        // it locked.
        Record().SandboxData->Unblock(_prize);
        Save();
        _locks->UpdateButtons();
    }

    Ref<DailyRewardRoot> _calendar;
    Ref<Button> _closeCalendar;
    Ref<Achievement> _achievement;
    std::string _prize;
    bool _isNewPlayer = false;

    Ref<UnlockableSandboxItems> _locks;
};

class UnlocksTest : public SandboxTest {
protected:
    UnlocksTest() {
        // Registered in the constructor, before a test can start a scene that names this root.
        options.registerTypes = [](TypeRegistry& types) { types.Add<UnlocksRoot>(); };
    }

    /// Starts or restarts the game, and leaves the calendar as it comes up.
    void Launch(const std::string& scene = "Unlocks") {
        Start(scene);
        game->Wait(0.4f);
    }

    /// The same, and closes the calendar.
    void Play(const std::string& scene = "Unlocks") {
        Launch(scene);
        // The calendar does not come up when there is nothing left to claim, and then there is
        // nothing to close.
        if (Shows("Hud/Calendar")) Tap("Hud/Calendar/Card/Close");
    }

    // Looks the root up at each call. A reference kept from before a restart must not be used
    // after it.
    UnlocksRoot& Root() { return *Find<UnlocksRoot>("Root"); }
};

}  // namespace sandlark::sandbox_screen
