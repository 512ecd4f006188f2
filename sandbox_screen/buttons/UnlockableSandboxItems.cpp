/*
 * Constructs the buttons in its two lists with shared services, then thins out the locked ones in
 * view. Until the tutorial is done, locked buttons are hidden for a time and then brought back.
 * After that, where a listed mode has several locked achievement buttons in one list, only the
 * first of them stays visible. The locks must be settled before the hiding, which reads them.
 */
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"

#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/buttons/BlockedButtonKinds.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

template <class T>
void HideLocked(const BlockedButtons<T>& buttons, std::vector<Ref<SceneObject>>& hidden) {
    for (const auto& button : buttons) {
        // Its own switch counts, as most pages are closed.
        if (!button->IsBlocked() || !button->Object().IsActiveSelf()) continue;
        button->Object().SetActive(false);
        // Noted so that only what was hidden here is shown again; a roulette button already out of
        // sight stays so.
        hidden.push_back(button->Object());
    }
}

template <class T>
void ShowOnlyFirstLocked(const BlockedButtons<T>& buttons, GameMode mode) {
    std::vector<Ref<SceneObject>> locked;
    for (const auto& button : buttons) {
        const auto earned = button.template As<AchievementBlockedButtonPresenter<T>>();
        if (earned && earned->IsBlocked() && earned->UnlockGameMode() == mode) locked.push_back(earned->Object());
    }
    if (locked.size() < 2) return;
    // With A, B and C locked by the same mode, in list order, A stays in view and B and C are
    // switched off.
    for (const Ref<SceneObject>& object : locked) object->SetActive(object == locked.front());
}

}  // namespace

void BlockedButtonsHide::Describe(Fields& fields) {
    FIELDS(_gameModesToCheck, _showTime);
}

void BlockedButtonsHide::TryHideAll(const Ragdolls& ragdolls, const Items& items, Ref<ICoroutine> coroutine) {
    _objectsToShowList.clear();
    HideLocked(ragdolls, _objectsToShowList);
    HideLocked(items, _objectsToShowList);
    coroutine->StartCoroutine(ShowLater(ragdolls, items));
}

// Takes the lists by value, as the references given to `TryHideAll` need not last until the wait
// is over.
Routine BlockedButtonsHide::ShowLater(Ragdolls ragdolls, Items items) {
    co_await RealSeconds(_showTime);
    for (const Ref<SceneObject>& object : _objectsToShowList) object->SetActive(true);
    // Comes last, since the loop above may also have switched on buttons that this is to hide.
    HideDefaultGameModeEntities(ragdolls, items);
}

void BlockedButtonsHide::HideDefaultGameModeEntities(const Ragdolls& ragdolls, const Items& items) const {
    for (const GameMode mode : _gameModesToCheck) {
        // The two lists are filtered apart, so a mode can leave one ragdoll and one item in view.
        ShowOnlyFirstLocked(ragdolls, mode);
        ShowOnlyFirstLocked(items, mode);
    }
}

void UnlockableSandboxItems::Describe(Fields& fields) {
    FIELDS(_ragdollButtonPresenters, _itemsButtonPresenters, _blockedButtonsHide);
}

template <class Visit>
void UnlockableSandboxItems::ForEachButton(Visit visit) {
    for (const auto& button : _ragdollButtonPresenters) visit(*button);
    for (const auto& button : _itemsButtonPresenters) visit(*button);
}

void UnlockableSandboxItems::Construct(Ref<ISaveLoadService> saveLoadService, Ref<IProgressService> progressService,
                                       DailyRewardData* dailyRewardDataList, Ref<HintUnlockNotationsWindow> hintWindow,
                                       Ref<ICoroutine> coroutine) {
    const BlockedButtonDataProvider provider(saveLoadService, progressService, dailyRewardDataList, hintWindow);
    SandboxData& sandboxData = progressService->GameData().SandboxData.value();
    ForEachButton([&](auto& button) {
        button.Construct(provider);
        // Puts on record a button that opened by a rule other than its name. A timer, for one, may
        // have saved 300 of 300 seconds and been closed before the tick that would have unlocked
        // it.
        if (!button.IsBlocked() && sandboxData.Unblock(button.ContentName())) _needSave = true;
    });
    if (_needSave) saveLoadService->Save();

    if (sandboxData.TutorialDone) {
        _blockedButtonsHide.HideDefaultGameModeEntities(_ragdollButtonPresenters, _itemsButtonPresenters);
    } else {
        _blockedButtonsHide.TryHideAll(_ragdollButtonPresenters, _itemsButtonPresenters, coroutine);
    }
}

void UnlockableSandboxItems::UpdateButtons() {
    ForEachButton([](auto& button) { button.CheckUnlockStatus(); });
    _blockedButtonsHide.HideDefaultGameModeEntities(_ragdollButtonPresenters, _itemsButtonPresenters);
}

}  // namespace sandlark::sandbox_screen
