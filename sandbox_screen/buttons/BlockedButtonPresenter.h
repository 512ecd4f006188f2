#pragma once

#include "sandbox_screen/buttons/ButtonPresenter.h"

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
struct DailyRewardData;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class HintUnlockNotationsWindow;
class IRewardHandler;

/// What a lockable button is constructed with.
class IBlockedButtonDataProvider {
public:
    virtual ~IBlockedButtonDataProvider() = default;
    virtual Ref<core::ISaveLoadService> SaveLoadService() const = 0;
    virtual Ref<core::IProgressService> ProgressService() const = 0;
    virtual core::DailyRewardData& DailyRewardData() const = 0;
    virtual Ref<sandbox_screen::HintUnlockNotationsWindow> HintUnlockNotationsWindow() const = 0;
};

class BlockedButtonDataProvider final : public IBlockedButtonDataProvider {
public:
    BlockedButtonDataProvider(Ref<core::ISaveLoadService> saveLoadService, Ref<core::IProgressService> progressService,
                              core::DailyRewardData* dailyRewardDataList,
                              Ref<sandbox_screen::HintUnlockNotationsWindow> hintWindow);

    Ref<core::ISaveLoadService> SaveLoadService() const override { return _saveLoadService; }
    Ref<core::IProgressService> ProgressService() const override { return _progressService; }
    core::DailyRewardData& DailyRewardData() const override { return _dailyRewardData; }
    Ref<sandbox_screen::HintUnlockNotationsWindow> HintUnlockNotationsWindow() const override { return _hintWindow; }

private:
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<core::IProgressService> _progressService;
    core::DailyRewardData& _dailyRewardData;
    Ref<sandbox_screen::HintUnlockNotationsWindow> _hintWindow;
};

/// A spawn button that makes nothing while it is locked.
class IBlockedButtonPresenter {
public:
    virtual ~IBlockedButtonPresenter() = default;
    virtual bool IsBlocked() const = 0;
    /// The player asks to unlock it.
    virtual void OnBlockedClicked(Ref<IRewardHandler> rewardHandler) = 0;
};

/// The base of the kinds of lock (BlockedButtonKinds.h). Until it is constructed it acts as a plain spawn button.
template <class T>
class BlockedButtonPresenter : public ButtonPresenter<T>, public IBlockedButtonPresenter {
public:
    void Describe(Fields& fields) override;

    bool IsBlocked() const override { return _blocked; }
    void OnBlockedClicked(Ref<IRewardHandler> /*rewardHandler*/) override {}

    /// Locks it, unless the saved record says otherwise.
    virtual void Construct(const IBlockedButtonDataProvider& dataProvider);
    /// Looks at the saved record again. Unless the kind has its own rule, a name in `UnblockItems` unlocks.
    virtual void CheckUnlockStatus();
    /// Unlocks it for good.
    virtual void OnUnblocked();

    /// What stands for its content in the saved record.
    std::string_view ContentName() const { return NameOf(this->Type()); }

protected:
    BlockedButtonPresenter() = default;

    /// Sets the lock together with its picture.
    virtual void SetBlocked(bool blocked);
    core::SandboxData& SandboxData() const;

    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<core::IProgressService> _progressService;

private:
    Ref<Image> _blockedImage;
    bool _blocked = false;
};

extern template class BlockedButtonPresenter<core::RagdollType>;
extern template class BlockedButtonPresenter<core::ItemsType>;

}  // namespace sandlark::sandbox_screen
