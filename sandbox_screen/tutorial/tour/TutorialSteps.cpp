#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/TutorText.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/tutorial/ScreenReadings.h"
#include "sandbox_screen/tutorial/tour/Tutorial.h"
#include "world/explosives/ExplosionPresenter.h"
#include "world/items/structures/StructsPresenter.h"
#include "world/joining_tools/ToolPresenter.h"
#include "world/placement/ItemsContainer.h"
#include "world/ragdolls/RagdollPresenter.h"
#include "world/weapons/IWeapon.h"

namespace sandlark::sandbox_screen {

using namespace core;
using namespace world;

namespace {

/// The squared length below which a move or a velocity counts as none.
constexpr float Negligible = 1e-10f;

/// None for a thing that is gone, as is the next.
Ref<SceneObject> BodyOf(Ref<IWeapon> weapon) {
    if (!weapon) return {};
    return weapon->ParentRigidbody()->Object();
}

Ref<SceneObject> MiddleOf(Ref<Entity> entity) {
    if (!entity) return {};
    return entity->MovingPart() ? entity->MovingPart() : Ref<SceneObject>(entity->Object());
}

Routine UntilPlaced(Ref<IWeapon> weapon) {
    while (!weapon || !weapon->HasInitialized()) co_await NextFrame();
}

}  // namespace

template <class TEntity>
Ref<TEntity> Tutorial::GetEntity() const {
    for (const Ref<IEntity>& entity : _container->Entities()) {
        if (const Ref<TEntity> match = entity.As<TEntity>()) return match;
    }
    return {};
}

template <class TEntity>
Routine Tutorial::AskToPlace(const SpawnButtons* page, Ref<SceneObject> place) {
    Attach(page->Example);
    ShowDrag(page->Offered, place);
    while (!GetEntity<TEntity>()) co_await NextFrame();
    Detach(page->Example);
    DisableFinger();
}

Routine Tutorial::RagdollCreateFirstStep() {
    co_await Announce(Texts::SelectItemToDrag);
    co_await AskToPlace<IEntity>(&_ragdollButtons, _centr);
    co_await RealSeconds(1);
}

Routine Tutorial::MeleeWeaponFirstStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetNotation(Texts::SelectMeleeWeapon);
    OfferCategory(menu.Melee, {menu.Ragdoll});
    co_await AskToOpen(menu.Melee, menu.MeleeButton);
    co_await RealSeconds(1);
    SetNotation(Texts::SelectWeaponToDrag);
    co_await AskToPlace<ISteelWeapon>(&_meleeButtons, _itemsPosition);
    const Ref<IWeapon> weapon = GetEntity<ISteelWeapon>();
    co_await UntilPlaced(weapon);
    co_await RealSeconds(1);

    SetNotation(Texts::CanToDrag);
    const Ref<SceneObject> body = BodyOf(weapon);
    const Vec2 restingPlace = body ? body->Position() : Vec2{};
    ShowDrag(body, MiddleOf(GetEntity<RagdollPresenter>()));
    co_await RealSeconds(2);
    while (!body || (body->Position() - restingPlace).SquaredLength() < Negligible) co_await NextFrame();
    DisableFinger();
    co_await RealSeconds(1);
    CompleteStep(TutorText::FirstStep);
}

Routine Tutorial::RangeWeaponSecondStep() {
    OfferCategory(_itemsMenuButtons.Ragdoll, {_itemsMenuButtons.Melee});
    co_await Announce(Texts::SelectItemToDrag);
    co_await AskForRagdolls(Texts::SelectItemToDrag, 1);
    co_await RealSeconds(1);
    co_await AskForFirearm(_itemsPosition);
}

Routine Tutorial::ActiveRangeSecondStep() {
    const ActionMenuButtons& actions = _actionMenuButtons;
    const Ref<IWeapon> weapon = GetEntity<IFireWeapon>();
    co_await UntilPlaced(weapon);
    co_await RealSeconds(2);
    SetNotation(Texts::DoubleClick);
    co_await AskToSelect(BodyOf(weapon), actions.RangeActionMenu);
    co_await AskToTap(Texts::SelectGravityWeapon, actions.ChageGravity);

    Attach(_rangeButtons.Example);
    ShowDrag(BodyOf(weapon), _centr, AnimationSpeedFast);
    // The release that ended the tap does not count.
    do co_await NextFrame();
    while (!Input::MouseUp());
    if (!IsMenuVisible(actions.RangeActionMenu)) ExtentionsCanvases::EnableGroup(actions.RangeActionMenu, 0);
    Detach(_rangeButtons.Example);

    co_await AskToTap(Texts::SelectAutoAimWeapon, actions.AutoAim);
    co_await RealSeconds(0.5f);
    co_await AskToTap(Texts::SelectActiveWeapon, actions.ActiveRange);
    co_await RealSeconds(1);
    CompleteStep(TutorText::SecondStep);
}

Routine Tutorial::ActiveRagdollAndWeaponThirdStep() {
    const ActionMenuButtons& actions = _actionMenuButtons;
    OfferCategory(_itemsMenuButtons.Ragdoll, {_itemsMenuButtons.Range});
    co_await Announce(Texts::SelectRagdollsToDrag);
    co_await AskForRagdolls(Texts::SelectTwoItemToDrag, 2);
    co_await AskForFirearm(_centr);
    const Ref<IWeapon> weapon = GetEntity<IFireWeapon>();
    co_await UntilPlaced(weapon);
    while (!weapon || weapon->ParentRigidbody()->Velocity().SquaredLength() >= Negligible) co_await NextFrame();

    SetNotation(Texts::DoubleClick);
    co_await AskToSelect(MiddleOf(GetEntity<RagdollPresenter>()), actions.RagdollActionMenu);
    DisableFinger();
    co_await RealSeconds(0.5f);
    co_await AskToTap(Texts::SelectActiveRagdoll, actions.ActiveRagoll);
    co_await AskToTap(Texts::SelectAutoAttack, actions.AutoAttackRagoll);
    CompleteStep(TutorText::ThirdStep);
}

Routine Tutorial::ExplosionFourfthStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    OfferCategory(menu.Explosion, {menu.Ragdoll, menu.Range});
    co_await Announce(Texts::SelectExplosionItems);
    co_await AskToOpen(menu.Explosion, menu.ExplosionButton);
    co_await Announce(Texts::DragExplosionItems);
    co_await AskToPlace<ExplosionPresenter>(&_explosionButtons, _centr);
    co_await RealSeconds(1);

    co_await Announce(Texts::DoubleClick);
    co_await AskToSelect(MiddleOf(GetEntity<ExplosionPresenter>()), _actionMenuButtons.ItemsActionMenu);
    co_await AskToTap(Texts::ActiveExplosionItems, _actionMenuButtons.ActiveItems);
    CompleteStep(TutorText::FourthStep);
    co_await RealSeconds(4);
}

Routine Tutorial::ChemicalFifhtStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    OfferCategory(menu.Ragdoll, {menu.Range, menu.Melee, menu.Explosion});
    co_await RealSeconds(0.5f);
    SetNotation(Texts::SelectRagdollsToDrag);
    co_await AskForRagdolls(Texts::SelectItemToDrag, 1);

    OfferCategory(menu.Chemical, {menu.Ragdoll});
    co_await RealSeconds(0.5f);
    SetNotation(Texts::SelectChemicalItems);
    co_await AskToOpen(menu.Chemical, menu.ChemicalButton);
    co_await Announce(Texts::DragChemicalItems);
    co_await AskToPlace<IChemicalWeapon>(&_chemicalButtons, _itemsPosition);
    const Ref<IChemicalWeapon> syringe = GetEntity<IChemicalWeapon>();
    co_await UntilPlaced(syringe);
    co_await RealSeconds(0.5f);

    if (!syringe || !syringe->HasUsed()) {
        SetNotation(Texts::DoubleClick);
        co_await RealSeconds(1);
        co_await AskToSelect(BodyOf(syringe), _actionMenuButtons.ItemsActionMenu);
        co_await AskToTap(Texts::ActiveChemicalItems, _actionMenuButtons.ActiveItems);
    }
    co_await RealSeconds(1);
    CompleteStep(TutorText::FifthStep);
}

Routine Tutorial::ToolsSixthStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    OfferCategory(menu.Structs, {menu.Range, menu.Melee, menu.Explosion, menu.Ragdoll, menu.Chemical});
    co_await Announce(Texts::SelectMaterialsItems);
    co_await AskToOpen(menu.Structs, menu.StructsButton);
    co_await Announce(Texts::DragMaterialItems);
    co_await AskToPlace<StructsPresenter>(&_structButtons, _centr);
    co_await RealSeconds(1);

    SetNotation(Texts::ActiveToolsItems);
    OfferCategory(menu.Tools);
    // The drawer's button is not tinted, so it is the drawer that tells.
    PuncScaleFinger(menu.Tools);
    while (!_toolsButtons.Drawer->Interactable()) co_await NextFrame();
    co_await RealSeconds(1);
    co_await AskToTap(Texts::ActiveSteelBarItems, _toolsButtons.SteelBar);

    SetNotation(Texts::DrawSteelBar);
    ShowDrag(MiddleOf(GetEntity<StructsPresenter>()), _toolsPosition);
    while (!GetEntity<ToolPresenter>()) co_await NextFrame();
    DisableFinger();
    co_await RealSeconds(1);

    SetNotation(Texts::DeactiveSteelBarItems);
    co_await WaitForTap(_toolsButtons.SteelBar);
    co_await RealSeconds(1);
    CompleteStep(TutorText::SixthStep);
}

void Tutorial::OfferCategory(Ref<SceneObject> offered, std::initializer_list<Ref<SceneObject>> withdrawn) {
    for (const Ref<SceneObject>& category : withdrawn) category->SetActive(false);
    offered->SetActive(true);
}

Routine Tutorial::AskToOpen(Ref<SceneObject> category, Ref<Image> frame) {
    PuncScaleFinger(category);
    while (!IsCategoryOpen(frame)) co_await NextFrame();
}

Routine Tutorial::Announce(Texts text) {
    DisableFinger();
    SetNotation(text);
    co_await RealSeconds(0.5f);
}

Routine Tutorial::AskForRagdolls(Texts text, size_t count) {
    co_await AskToOpen(_itemsMenuButtons.Ragdoll, _itemsMenuButtons.RagdollButton);
    co_await Announce(text);
    ShowDrag(_ragdollButtons.Offered, _centr);
    while (_container->Entities().size() < count || !GetEntity<RagdollPresenter>()) co_await NextFrame();
    DisableFinger();
}

Routine Tutorial::AskForFirearm(Ref<SceneObject> place) {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetNotation(Texts::SelectRangeWeapon);
    OfferCategory(menu.Range, {menu.Ragdoll});
    co_await AskToOpen(menu.Range, menu.RangeButton);
    _point->SetActive(false);
    co_await RealSeconds(0.5f);
    SetNotation(Texts::DragRangeWeapon);
    co_await AskToPlace<IFireWeapon>(&_rangeButtons, place);
    co_await RealSeconds(1);
}

Routine Tutorial::AskToSelect(Ref<SceneObject> thing, Ref<CanvasGroup> menu) {
    PuncScaleFinger(thing, AnimationSpeedFast);
    while (!IsMenuVisible(menu)) co_await NextFrame();
}

Routine Tutorial::AskToTap(Texts text, Ref<Button> button) {
    SetNotation(text);
    co_await WaitForTap(button);
    DisableFinger();
}

Routine Tutorial::WaitForTap(Ref<Button> button) {
    PuncScaleFinger(button->Object());
    _watchedButton = button;
    button->Clicked.Add(this, &Tutorial::OnCliked);
    while (!_hasCliked) co_await NextFrame();
    StopWatching();
}

void Tutorial::StopWatching() {
    if (_watchedButton) _watchedButton->Clicked.Remove(this);
    _watchedButton = nullptr;
    _hasCliked = false;
}

}  // namespace sandlark::sandbox_screen
