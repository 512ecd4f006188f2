/*
 * Connects the buttons of each kind of action menu to the shared click handlers. The base class
 * calls BindButtons once from Construct, and Initialize and Paint on opening, where these menus
 * add what their kind needs.
 */
#include "sandbox_screen/menus/ItemActionsMenus.h"

#include "core/entities/ActionStates.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "world/items/ItemPresenter.h"

namespace sandlark::sandbox_screen {

void StructActionsMenu::Describe(Fields& fields) {
    ActionsMenuBase::Describe(fields);
    FIELDS(_buttons);
}

void StructActionsMenu::BindButtons() {
    BindCommon(_buttons);
    _buttons.Flip->Clicked.Add(this, &ActionsMenuBase::OnFlipClicked);
}

void ItemActionsMenu::Describe(Fields& fields) {
    ActionsMenuBase::Describe(fields);
    FIELDS(_buttons);
}

void ItemActionsMenu::BindButtons() {
    BindCommon(_buttons);
    _buttons.Active->Clicked.Add(this, &ActionsMenuBase::OnActiveClicked);
    _buttons.Flip->Clicked.Add(this, &ActionsMenuBase::OnFlipClicked);
}

void ItemActionsMenu::Initialize() {
    ActionsMenuBase::Initialize();
    const Ref<world::ItemPresenter> item = _entity->Parent().As<world::ItemPresenter>();
    // Hides the button only for an item without a use; when the cast gives null, the button stays.
    // It is set at each opening because the same button serves one entity after another.
    _buttons.Active->Object().SetActive(!item || item->HasUse());
}

template <class TAction>
void AimingActionsMenu<TAction>::Describe(Fields& fields) {
    ActionsMenuBase::Describe(fields);
    FIELDS(_buttons, _autoAim);
    COMMAND(OnAutoAimClicked);
}

template <class TAction>
void AimingActionsMenu<TAction>::Paint() {
    ActionsMenuBase::Paint();
    // The frame is optional, so a menu without one skips this step.
    if (_autoAim) this->_iconAnimator->Paint(_autoAim, this->_actionStates->AutoAim().IsEnabled());
}

// The template's bodies are in this source file, so each action type needs a line here; without
// one, other files that use the menu would fail to link.
template class AimingActionsMenu<core::IItemsRangeAction>;
template class AimingActionsMenu<core::IShmotAction>;

void ItemRangeActionsMenu::BindButtons() {
    BindCommon(_buttons);
    _buttons.Active->Clicked.Add(this, &ActionsMenuBase::OnActiveClicked);
    _buttons.AvtoAim->Clicked.Add(this, &ItemRangeActionsMenu::OnAutoAimClicked);
    _buttons.Flip->Clicked.Add(this, &ActionsMenuBase::OnFlipClicked);
}

void ShmotActionsMenu::BindButtons() {
    // BindCommon isn't used here, as it would also reach for the Freeze and Resize buttons.
    _buttons.ChangeGravity->Clicked.Add(this, &ActionsMenuBase::OnChangeGravityClicked);
}

}  // namespace sandlark::sandbox_screen
