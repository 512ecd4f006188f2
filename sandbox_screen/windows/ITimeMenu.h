#pragma once

namespace sandlark::sandbox_screen {

/// Lets windows and ads stop game time and hide the HUD.
class ITimeMenu {
public:
    virtual ~ITimeMenu() = default;

    virtual void SetPause() = 0;
    /// Goes back to the speed before the pause; does nothing unless paused.
    virtual void SetPlay() = 0;
    /// For leaving the scene: the buttons go on showing what they did.
    virtual void ResetTimeScale() = 0;
    virtual void DisablePauseButton() = 0;
    /// Locks the two time buttons while an ad is open.
    virtual void OnAdActive(bool active) = 0;
    /// These fade the HUD.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace sandlark::sandbox_screen
