#include "event_modes/level_flow/AngryRagdollTutorial.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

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
    _finger->SetPosition(_slingShotPoint->Position());
    _tween = Tweens::Move(_finger, _dragPoint->Position(), 1).SetLoops(Tween::Endless);
}

void AngryRagdollTutorial::Dispose() {
    for (const Ref<Button>& button : _disableButtons) button->Clicked.Remove(this);
}

void AngryRagdollTutorial::Disable() {
    if (!_tween) return;
    _tween.Kill();
    _tween = {};
    ExtentionsCanvases::DisableFade(_group);
    _isHided = true;
}

void AngryRagdollTutorial::Activate() {
    ExtentionsCanvases::EnableFade(_group);
}

void AngryRagdollTutorial::Deactivate() {
    ExtentionsCanvases::DisableFade(_group);
}

}  // namespace sandlark::event_modes
