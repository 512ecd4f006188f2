/*
 * Hides and shows a mode's HUD at the press of buttons, and has the mode's tutorials follow it.
 * Hiding sets the flag, fades each group through the virtual `FadeOut`, then deactivates the
 * tutorials; showing undoes this. The time-stopping variant hooks into the last group's fade and
 * stops time when it ends, provided the HUD is still hidden and the limiter agrees.
 */
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void InterfaceWindowSwitcher::Describe(Fields& fields) {
    FIELDS(_disableButtons, _enableButtons, InterfaceWindows);
}

void InterfaceWindowSwitcher::Construct() {
    for (const Ref<Button>& button : _disableButtons) button->Clicked.Add(this, &InterfaceWindowSwitcher::HideWindows);
    // `ShowWindows` is virtual, so in the time stopper the same button also sets time going again.
    for (const Ref<Button>& button : _enableButtons) button->Clicked.Add(this, &InterfaceWindowSwitcher::ShowWindows);
}

void InterfaceWindowSwitcher::Dispose() {
    for (const Ref<Button>& button : _disableButtons) button->Clicked.Remove(this);
    for (const Ref<Button>& button : _enableButtons) button->Clicked.Remove(this);
}

void InterfaceWindowSwitcher::SetTutorial(const std::vector<Ref<IMiniGameTutorial>>& miniGameTutorials) {
    // Appended, so a further call adds tutorials to the earlier ones.
    _miniGameTutorials.insert(_miniGameTutorials.end(), miniGameTutorials.begin(), miniGameTutorials.end());
    _haveTutorial = true;
}

void InterfaceWindowSwitcher::HideWindows() {
    Hided = true;
    // The last group is told by its address in the list, so a group listed twice counts as last
    // only at its final place. The loop must therefore go by reference. With an empty list
    // `back()` is not reached.
    for (const Ref<CanvasGroup>& group : InterfaceWindows) FadeOut(group, &group == &InterfaceWindows.back());
    if (!_haveTutorial) return;
    for (const Ref<IMiniGameTutorial>& tutorial : _miniGameTutorials) {
        // A tutorial that has hidden itself for good is left alone, here and when showing, so that
        // the HUD's return does not revive it.
        if (!tutorial->IsHided()) tutorial->Deactivate();
    }
}

void InterfaceWindowSwitcher::ShowWindows() {
    // First, for the fade-out that showing cuts short would stop time.
    Hided = false;
    for (const Ref<CanvasGroup>& group : InterfaceWindows) ExtentionsCanvases::EnableGroup(group);
    if (!_haveTutorial) return;
    for (const Ref<IMiniGameTutorial>& tutorial : _miniGameTutorials) {
        if (!tutorial->IsHided()) tutorial->Activate();
    }
}

void InterfaceWindowSwitcher::FadeOut(Ref<CanvasGroup> group, bool /*isLast*/) {
    ExtentionsCanvases::DisableGroupInteractPast(group);
}

void InterfaceWindowSwitchTimeStopper::SetTimeStopLimiter(Ref<ITimeStopLimiter> timeStopLimiter) {
    _timeStopLimiter = Require(timeStopLimiter, "timeStopLimiter");
}

void InterfaceWindowSwitchTimeStopper::ShowWindows() {
    // The scale becomes 1 whatever it was before the HUD was hidden.
    Time::SetScale(1);
    InterfaceWindowSwitcher::ShowWindows();
}

void InterfaceWindowSwitchTimeStopper::FadeOut(Ref<CanvasGroup> group, bool isLast) {
    // Only the last group carries the action, so one hiding asks to stop time once, however many
    // groups fade.
    if (!isLast) return InterfaceWindowSwitcher::FadeOut(group, isLast);
    ExtentionsCanvases::DisableGroupInteractPastWithAction(
        group, [self = Ref<InterfaceWindowSwitchTimeStopper>(this)] { self->StopTime(); });
}

void InterfaceWindowSwitchTimeStopper::StopTime() {
    // The fade also ends when showing cuts it short, and then time goes on.
    if (IsHided() && _timeStopLimiter->CanStopTime()) Time::SetScale(0);
}

}  // namespace sandlark::sandbox_screen
