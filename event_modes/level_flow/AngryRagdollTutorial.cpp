/*
 * Shows a hint finger that slides between two points after a delay, until one of the listed
 * buttons is clicked or Disable is called. Construct hides the group and starts the delayed Show,
 * whose tween also marks the hint as running. Dispose takes the listeners off the buttons again.
 */
#include "event_modes/level_flow/AngryRagdollTutorial.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace sandlark::event_modes {

using namespace core;

void AngryRagdollTutorial::Describe(Fields& fields) {
    FIELDS(_group, _finger, _dragPoint, _disableButtons);
}

void AngryRagdollTutorial::Construct(Ref<SceneObject> slingShotPoint, Ref<ICoroutine> coroutine) {
    _slingShotPoint = Require(slingShotPoint, "slingShotPoint");
    _coroutine = Require(coroutine, "coroutine");
    for (const Ref<Button>& button : _disableButtons) button->Clicked.Add(this, &AngryRagdollTutorial::Disable);
    _group->SetAlpha(0);
    _isHided = true;
    _coroutine->StartCoroutine(Show());
}

Routine AngryRagdollTutorial::Show() {
    co_await Seconds(DelayBeforeShowTutorial);
    ExtentionsCanvases::EnableFade(_group);
    _isHided = false;
    // Both ends of the slide are worked out once, here, and are not updated while it loops.
    _finger->SetPosition(OnFingersPlane(*_slingShotPoint));
    _tween = Tweens::Move(_finger, OnFingersPlane(*_dragPoint), 1).SetLoops(Tween::Endless);
}

Vec2 AngryRagdollTutorial::OnFingersPlane(const SceneObject& point) const {
    // Coordinates are converted only when one of the two lies in the interface and the other does
    // not.
    const bool sameSpace = Ui::Contains(point) == Ui::Contains(*_finger);
    return sameSpace ? point.Position() : Camera::Main()->WorldToScreen(point.Position());
}

void AngryRagdollTutorial::Dispose() {
    for (const Ref<Button>& button : _disableButtons) button->Clicked.Remove(this);
}

void AngryRagdollTutorial::Disable() {
    // Without a tween the hint has not appeared yet or is already dismissed, and the call does
    // nothing.
    if (!_tween) return;
    _tween.Kill();
    _tween = {};
    ExtentionsCanvases::DisableFade(_group);
    _isHided = true;
}

void AngryRagdollTutorial::Activate() {
    // Only the fade changes here; the tween and the hidden flag stay as they are.
    ExtentionsCanvases::EnableFade(_group);
}

void AngryRagdollTutorial::Deactivate() {
    ExtentionsCanvases::DisableFade(_group);
}

}  // namespace sandlark::event_modes
