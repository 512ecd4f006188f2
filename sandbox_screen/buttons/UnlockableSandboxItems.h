#pragma once

#include <vector>

#include "core/scenes/Scenes.h"
#include "sandbox_screen/buttons/BlockedButtonPresenter.h"

namespace sandlark::sandbox_screen {

template <class T>
using BlockedButtons = std::vector<Ref<BlockedButtonPresenter<T>>>;

/// Keeps the side-bar from filling up with locks.
class BlockedButtonsHide final : public Tracked {
public:
    using Ragdolls = BlockedButtons<core::RagdollType>;
    using Items = BlockedButtons<core::ItemsType>;

    void Describe(Fields& fields);

    /// Hides every locked button for a while, to leave a new player in peace.
    void TryHideAll(const Ragdolls& ragdolls, const Items& items, Ref<ICoroutine> coroutine);
    /// Of the ragdolls that a mode has yet to unlock only the first stays in sight; the same goes for the items.
    void HideDefaultGameModeEntities(const Ragdolls& ragdolls, const Items& items) const;

private:
    Routine ShowLater(Ragdolls ragdolls, Items items);

    std::vector<core::GameMode> _gameModesToCheck{core::GameMode::FlappyRagdoll_mode, core::GameMode::Platformer_mode,
                                                  core::GameMode::AngryRagdolls_mode};
    /// Seconds of real time.
    float _showTime = 180;

    std::vector<Ref<SceneObject>> _objectsToShowList;
};

/// The lockable buttons, as the roulette sees them.
class IRouletteItemsChecker {
public:
    virtual ~IRouletteItemsChecker() = default;
    /// Has every button look at the saved record again.
    virtual void UpdateButtons() = 0;
};

/// Brings the locks of a side-bar to life. On a screen that does not construct it, every button spawns.
class UnlockableSandboxItems final : public Tracked, public IRouletteItemsChecker {
public:
    void Describe(Fields& fields);

    void Construct(Ref<core::ISaveLoadService> saveLoadService, Ref<core::IProgressService> progressService,
                   core::DailyRewardData* dailyRewardDataList, Ref<HintUnlockNotationsWindow> hintWindow,
                   Ref<ICoroutine> coroutine);

    void UpdateButtons() override;

private:
    template <class Visit>
    void ForEachButton(Visit visit);

    BlockedButtons<core::RagdollType> _ragdollButtonPresenters;
    BlockedButtons<core::ItemsType> _itemsButtonPresenters;
    BlockedButtonsHide _blockedButtonsHide;

    bool _needSave = false;
};

}  // namespace sandlark::sandbox_screen
