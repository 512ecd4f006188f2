#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// A mode's hint, which pauses while the HUD is hidden.
class IMiniGameTutorial {
public:
    virtual ~IMiniGameTutorial() = default;

    /// Whether it has hidden itself for good.
    virtual bool IsHided() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class ITimeStopLimiter {
public:
    virtual ~ITimeStopLimiter() = default;

    virtual bool CanStopTime() const = 0;
};

/// The buttons that hide and show a mode's HUD.
class InterfaceWindowSwitcher : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Dispose();
    void SetTutorial(const std::vector<Ref<IMiniGameTutorial>>& miniGameTutorials);

    bool IsHided() const { return Hided; }
    void HideWindows();
    virtual void ShowWindows();

protected:
    /// `isLast` tells the last group of the list.
    virtual void FadeOut(Ref<CanvasGroup> group, bool isLast);

private:
    std::vector<Ref<Button>> _disableButtons;
    std::vector<Ref<Button>> _enableButtons;

protected:
    std::vector<Ref<CanvasGroup>> InterfaceWindows;

private:
    bool _haveTutorial = false;
    std::vector<Ref<IMiniGameTutorial>> _miniGameTutorials;

protected:
    bool Hided = false;
};

/// A switcher that also stops game time once the HUD has faded out, if its limiter allows.
class InterfaceWindowSwitchTimeStopper final : public InterfaceWindowSwitcher {
public:
    void SetTimeStopLimiter(Ref<ITimeStopLimiter> timeStopLimiter);

    void ShowWindows() override;

private:
    void FadeOut(Ref<CanvasGroup> group, bool isLast) override;
    void StopTime();

    Ref<ITimeStopLimiter> _timeStopLimiter;
};

}  // namespace sandlark::sandbox_screen
