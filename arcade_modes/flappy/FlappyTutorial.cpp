/*
 * Shows the tap hint until the next tap. Show subscribes Hide to the input and starts the hand's
 * pulse, and Hide undoes both. _isHided follows these two calls only.
 */
#include "arcade_modes/flappy/FlappyTutorial.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/input/FlappyInput.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::arcade_modes::flappy {

using core::ExtentionsCanvases;

namespace {
/// Seconds of one throb of the hand.
constexpr float HandPulse = 0.5f;
}  // namespace

void FlappyTutorial::Describe(Fields& fields) {
    FIELDS(_tutorialWindow, _hand);
}

void FlappyTutorial::Construct(Ref<core::IFlappyInput> input) {
    _input = Require(input, "input");
}

void FlappyTutorial::Show() {
    // Removing before adding keeps a single handler when Show is called while the hint is already
    // up.
    _input->Clicked.Remove(this);
    _input->Clicked.Add(this, &FlappyTutorial::Hide);
    _isHided = false;
    ExtentionsCanvases::EnableGroup(_tutorialWindow);
    _tween.Kill();
    _tween = Tweens::PunchScale(&_hand->Object(), {PunchSclaeFactor, PunchSclaeFactor}, HandPulse)
                 .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void FlappyTutorial::Hide() {
    _input->Clicked.Remove(this);
    _isHided = true;
    ExtentionsCanvases::DisableGroup(_tutorialWindow);
    _tween.Complete();
    _tween = {};
}

// Switches the window but not _isHided, the pulse or the tap handler, so a temporary cover does
// not end the hint.
void FlappyTutorial::Activate() {
    ExtentionsCanvases::EnableGroup(_tutorialWindow);
}

void FlappyTutorial::Deactivate() {
    ExtentionsCanvases::DisableGroup(_tutorialWindow);
}

}  // namespace sandlark::arcade_modes::flappy
