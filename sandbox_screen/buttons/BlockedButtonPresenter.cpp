/*
 * Holds the lock that the kinds share. `Construct` locks the button and lets the virtual
 * `CheckUnlockStatus` look for a reason to open it, while `OnUnblocked` opens it during play and
 * writes that to the record. Both go through the virtual `SetBlocked`, so a kind can change more
 * than the picture.
 */
#include "sandbox_screen/buttons/BlockedButtonPresenter.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

using namespace core;

// The daily data comes as a pointer but is kept as a reference, so it must outlive the provider.
BlockedButtonDataProvider::BlockedButtonDataProvider(Ref<ISaveLoadService> saveLoadService,
                                                     Ref<IProgressService> progressService,
                                                     core::DailyRewardData* dailyRewardDataList,
                                                     Ref<sandbox_screen::HintUnlockNotationsWindow> hintWindow)
    : _saveLoadService(Require(saveLoadService, "saveLoadService")),
      _progressService(Require(progressService, "progressService")),
      _dailyRewardData(Require(dailyRewardDataList, "dailyRewardDataList")),
      _hintWindow(Require(hintWindow, "hintWindow")) {}

template <class T>
void BlockedButtonPresenter<T>::Describe(Fields& fields) {
    ButtonPresenter<T>::Describe(fields);
    FIELDS(_blockedImage);
}

template <class T>
void BlockedButtonPresenter<T>::Construct(const IBlockedButtonDataProvider& dataProvider) {
    _saveLoadService = Require(dataProvider.SaveLoadService(), "SaveLoadService");
    _progressService = Require(dataProvider.ProgressService(), "ProgressService");
    // Must come before the check, which can open a lock but not close one.
    _blocked = true;
    CheckUnlockStatus();
}

template <class T>
void BlockedButtonPresenter<T>::CheckUnlockStatus() {
    // An open button stays open, and one that was never constructed does not touch the record.
    SetBlocked(_blocked && !SandboxData().IsUnblocked(ContentName()));
}

template <class T>
void BlockedButtonPresenter<T>::OnUnblocked() {
    SetBlocked(false);
    SandboxData().Unblock(ContentName());
    // Comes after `Unblock`, so that the new name is in what is saved.
    _saveLoadService->Save();
    AnalyticEvents::OnNewItemUnlocked(ContentName());
}

template <class T>
void BlockedButtonPresenter<T>::SetBlocked(bool blocked) {
    _blocked = blocked;
    _blockedImage->SetEnabled(blocked);
}

template <class T>
core::SandboxData& BlockedButtonPresenter<T>::SandboxData() const {
    return _progressService->GameData().SandboxData.value();
}

template class BlockedButtonPresenter<RagdollType>;
template class BlockedButtonPresenter<ItemsType>;

}  // namespace sandlark::sandbox_screen
