#pragma once

namespace sandlark::sandbox_screen {

/// Holds ads and popups back while the roulette's window is open.
class IRouletteADRetarder {
public:
    virtual ~IRouletteADRetarder() = default;

    virtual bool CantShowAD() const = 0;
};

/// Tells the roulette that something was unlocked elsewhere, so that it drops that reward.
class IADSaveChecker {
public:
    virtual ~IADSaveChecker() = default;

    virtual void UpdateSaveData() = 0;
};

/// The roulette within the sandbox, as the notice window sees it.
class ISandboxRewardRoulette {
public:
    virtual ~ISandboxRewardRoulette() = default;

    /// Brings back the HUD, the pointer and the sandbox's view.
    virtual void HideMiniGame() = 0;
};

}  // namespace sandlark::sandbox_screen
