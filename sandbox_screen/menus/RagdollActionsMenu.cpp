/*
 * Turns the buttons and the slider of a ragdoll's menu into actions, and paints the frames from
 * the ragdoll's states. The radius takes a round trip: the slider sends it as an action, then
 * ShowRadius reads it back from _actionStates and passes it to the slider, the text and the
 * circle.
 */
#include "sandbox_screen/menus/RagdollActionsMenu.h"

#include <fmt/core.h>
#include "core/entities/ActionStates.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/menus/IconsAnimator.h"

namespace sandlark::sandbox_screen {

using namespace core;

void RagdollActionButtons::Describe(Fields& fields) {
    ItemActionButtons::Describe(fields);
    FIELDS(AutoAttack, SetTeam, Walk, Sit, CleanAnim, AutoPickUpSwitch, RadiusSlider);
}

void RagdollActionsMenu::Describe(Fields& fields) {
    ActionsMenuBase::Describe(fields);
    FIELDS(_buttons, _sit, _walk, _active, _autoAttack, _autoPickUp, _radius, _radiusValue);
    // BindButtons attaches nothing for these three, so the data needs them as commands to reach
    // them.
    COMMAND(OnCleanAnimClicked);
    COMMAND(OnSetTeamClicked);
    COMMAND(OnAutoPickUpClicked);
}

void RagdollActionsMenu::Construct(Ref<Camera> camera, Ref<ICameraFollow> actionCamera,
                                   Ref<IIconsAnimator> iconAnimator, Ref<IReseizer> reseizer,
                                   Ref<ICoroutine> coroutine) {
    ActionsMenuBase::Construct(camera, actionCamera, iconAnimator, reseizer, coroutine);
    _radiusValue.Construct(camera, coroutine);
}

// Works as a switch. Turning off sends None and then clears the animation; turning on sends the
// radius the ragdoll already has, so an earlier setting is kept.
void RagdollActionsMenu::OnAutoAttackClicked() {
    if (!HasEntity()) return;
    if (_actionStates->AutoAttack().IsEnabled()) {
        Send(Actions::None);
        OnCleanAnimClicked();
    } else {
        Send(Actions::AutoAttack, _entity, _actionStates->Radius());
        ShowRadius();
    }
}

void RagdollActionsMenu::OnRotate() {
    if (HasEntity()) Paint();
}

void RagdollActionsMenu::OnRadiusChanged(float value) {
    if (!HasEntity()) return;
    // The slider's 0.5 becomes a radius of 5.5, halfway between 3 and 8.
    Send(Actions::ChangedRadius, _entity, RadiusValueConverter::GetConvertedValue(value));
    ShowRadius();
}

void RagdollActionsMenu::BindButtons() {
    BindCommon(_buttons);
    _buttons.Active->Clicked.Add(this, &ActionsMenuBase::OnActiveClicked);
    _buttons.AutoAttack->Clicked.Add(this, &RagdollActionsMenu::OnAutoAttackClicked);
    if (_buttons.Flip) _buttons.Flip->Clicked.Add(this, &RagdollActionsMenu::OnRotate);
    _buttons.Walk->Clicked.Add(this, &RagdollActionsMenu::OnWalkClicked);
    _buttons.Sit->Clicked.Add(this, &RagdollActionsMenu::OnSitClicked);
    _buttons.RadiusSlider->ValueChanged.Add(this, &RagdollActionsMenu::OnRadiusChanged);
}

void RagdollActionsMenu::Initialize() {
    ActionsMenuBase::Initialize();
    // A ragdoll that already attacks by itself shows its circle as soon as its menu is set up.
    if (_actionStates->AutoAttack().IsEnabled()) ShowRadius();
}

void RagdollActionsMenu::Paint() {
    ActionsMenuBase::Paint();
    _iconAnimator->Paint(_sit, _actionStates->Sit().IsEnabled());
    _iconAnimator->Paint(_walk, _actionStates->Walk().IsEnabled());
    _iconAnimator->Paint(_active, _actionStates->Active().IsEnabled());
    _iconAnimator->Paint(_autoAttack, _actionStates->AutoAttack().IsEnabled());
    _iconAnimator->Paint(_autoPickUp, _actionStates->AutoPickUp().IsEnabled());
    _buttons.RadiusSlider->Object().SetActive(_actionStates->AutoAttack().IsEnabled());
}

void RagdollActionsMenu::ShowRadius() {
    const float radius = _actionStates->Radius();
    // Setting the value with a notice would call OnRadiusChanged again and send the action a
    // second time. A radius of 8 puts the slider at 1.
    _buttons.RadiusSlider->SetValueWithoutNotify(RadiusValueConverter::GetNormalValue(radius));
    // Two significant digits: 4.33 reads as 4.3, and 8 as 8.
    _radius->SetText(fmt::format("{:.2g}", radius));
    _radiusValue.OnValueChanged(_entity, radius);
}

}  // namespace sandlark::sandbox_screen
