/*
 * Holds the lessons, each a coroutine that offers a category, points at it, waits until it is
 * open, shows a drag and waits for the placed thing to appear in the container. The waits look
 * once a frame and have no time limit; taps alone come through a handler, which sets `_hasCliked`.
 * Lessons build on what earlier ones left: the axe is dragged to the ragdoll of the routine
 * before, and the firearm's menu is taught on the weapon placed just before. A saved step can span
 * two routines, and the last of them calls CompleteStep.
 */
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/tutorial/ScreenReadings.h"
#include "sandbox_screen/tutorial/TutorText.h"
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
    // The hand follows the object of the weapon's rigid body, so it stays on the weapon as that
    // moves.
    if (!weapon) return {};
    return weapon->ParentRigidbody()->Object();
}

/// A ragdoll's own object stays where it was made, so the hand shows the part that moves.
Ref<SceneObject> MiddleOf(Ref<Entity> entity) {
    if (!entity) return {};
    return entity->MovingPart() ? entity->MovingPart() : Ref<SceneObject>(entity->Object());
}

// Null is tested first, so a weapon that is missing keeps the wait going instead of being read.
// After the return the weapon was there and ready.
Routine UntilInitialized(Ref<IWeapon> weapon) {
    while (!weapon || !weapon->HasInitialized()) co_await NextFrame();
}

void SetActive(std::initializer_list<Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

// The GetEntity templates and WaitUntilExists are declared in the header but defined here, so a
// call from another source file would not link without an explicit instantiation.
template <class TEntity>
bool Tutorial::GetEntity() const {
    Ref<TEntity> entity;
    return GetEntity(entity);
}

template <class TEntity>
bool Tutorial::GetEntity(Ref<TEntity>& entity) const {
    for (const Ref<IEntity>& each : _container->Entities()) {
        // The cast's result is stored and tested at once: a miss leaves null and the search goes
        // on, a hit leaves the entity for the caller.
        if ((entity = each.As<TEntity>())) return true;
    }
    // With an empty container the loop never assigns, and the caller's old reference would
    // otherwise stay.
    entity = nullptr;
    return false;
}

// Leaves the ragdoll in the world for the melee lesson and does not complete the step, so leaving
// between the two replays both.
Routine Tutorial::RagdollCreateFirstStep() {
    SetNotation(SelectItemToDrag);
    _ragdollButtons.Hide();
    // HideOnStart switched the hand off, and ShowDrag does not switch it on.
    _finger->SetActive(true);
    co_await RealSeconds(0.5f);
    ShowDrag(_ragdollButtons.Yellow, _centr);
    while (_container->Entities().empty()) co_await NextFrame();
    DisableFinger();
    co_await RealSeconds(1);
}

Routine Tutorial::MeleeWeaponFirstStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetNotation(SelectMeleeWeapon);
    _meleeButtons.Hide();
    // Hide left the ragdolls' category as the one on offer; these two lines put melee in its
    // place.
    menu.Melee->SetActive(true);
    menu.Ragdoll->SetActive(false);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(menu.Melee);
    co_await WaitUntilOpen(menu.MeleeButton);
    co_await RealSeconds(1);

    // The pulse and the marker are ended one by one because DisableFinger would take the text away
    // too.
    KillPulse();
    _point->SetActive(false);
    Attach(_meleeButtons.AxeExample);
    ShowDrag(_meleeButtons.Axe, _itemsPosition);
    co_await WaitUntilExists<ISteelWeapon>();
    Detach(_meleeButtons.AxeExample);
    Ref<ISteelWeapon> weapon;
    GetEntity(weapon);
    // The body is read after this wait, once the weapon reports that it is ready.
    co_await UntilInitialized(weapon);
    co_await RealSeconds(1);

    SetNotation(CanToDrag);
    const Ref<SceneObject> body = BodyOf(weapon);
    // Taken after the second's pause, as the point from which the player's move is measured. The
    // limit is on the squared length: 1e-10 stands for 0.00001 units, so a shift of 0.001, squared
    // 1e-6, ends the wait. Without a body the zero is not used, since the loop tests the body
    // first.
    const Vec2 restingPlace = body ? body->Position() : Vec2{};
    Ref<RagdollPresenter> ragdoll;
    GetEntity(ragdoll);
    KillPulse();
    ShowDrag(body, MiddleOf(ragdoll));
    // The drag is shown for at least two seconds, even if the weapon has been moved already.
    co_await RealSeconds(2);
    while (!body || (body->Position() - restingPlace).SquaredLength() < Negligible) co_await NextFrame();
    DisableFinger();
    co_await RealSeconds(1);
    CompleteStep(TutorText::FirstStep);
}

Routine Tutorial::RangeWeaponSecondStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    _rangeButtons.Hide();
    menu.Melee->SetActive(false);
    menu.Ragdoll->SetActive(true);
    SetNotation(SelectItemToDrag);
    co_await RealSeconds(0.5f);
    co_await AskForRagdoll(SelectItemToDrag);
    // AskForRagdoll returns while the drag is still being shown, so the wait for the ragdoll and
    // the end of the hand are up to its callers.
    co_await WaitUntilExists<RagdollPresenter>();
    DisableFinger();
    co_await RealSeconds(1);

    // The weapon placed here is the one that ActiveRangeSecondStep looks up.
    co_await AskForFirearm(_itemsPosition);
}

Routine Tutorial::ActiveRangeSecondStep() {
    const ActionMenuButtons& actions = _actionMenuButtons;
    Ref<IFireWeapon> weapon;
    GetEntity(weapon);
    co_await UntilInitialized(weapon);
    co_await RealSeconds(2);
    co_await NextFrame();
    SetNotation(DoubleClick);
    // The hand keeps following the weapon if it moves, and the marker runs at 7 units a second
    // instead of 1.4.
    PointAt(BodyOf(weapon), AnimationSpeedFast);
    co_await WaitUntilVisible(actions.RangeActionMenu);
    SetNotation(SelectGravityWeapon);
    PointAt(actions.ChageGravity->Object());
    co_await WaitForTap(actions.ChageGravity);

    DisableFinger();
    // DisableFinger has just switched the hand off together with the text, and the drag needs the
    // hand alone.
    _finger->SetActive(true);
    Attach(_rangeButtons.WeaponExample);
    ShowDrag(BodyOf(weapon), _centr, AnimationSpeedFast);
    // The release that ended the tap does not count.
    do co_await NextFrame();
    while (!Input::MouseUp());
    // The next waits are for taps on action buttons, so a menu that closed during the drag is
    // enabled again first.
    if (!IsMenuVisible(actions.RangeActionMenu)) ExtentionsCanvases::EnableGroup(actions.RangeActionMenu, 0);
    DisableFinger();
    Detach(_rangeButtons.WeaponExample);

    SetNotation(SelectAutoAimWeapon);
    PointAt(actions.AutoAim->Object());
    co_await WaitForTap(actions.AutoAim);
    DisableFinger();
    co_await RealSeconds(0.5f);
    SetNotation(SelectActiveWeapon);
    PointAt(actions.ActiveRange->Object());
    co_await WaitForTap(actions.ActiveRange);
    DisableFinger();
    co_await RealSeconds(1);
    // Saves the step for both of its routines; leaving before this starts it again from the
    // ragdoll.
    CompleteStep(TutorText::SecondStep);
}

Routine Tutorial::ActiveRagdollAndWeaponThirdStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    const ActionMenuButtons& actions = _actionMenuButtons;
    SetNotation(SelectRagdollsToDrag);
    menu.Ragdoll->SetActive(true);
    menu.Range->SetActive(false);
    co_await RealSeconds(0.5f);
    // Two things are wanted this time. The world starts out empty, so after the first ragdoll the
    // count is 1 and the wait below goes on; the second makes it 2.
    co_await AskForRagdoll(SelectTwoItemToDrag);
    while (_container->Entities().size() <= 1) co_await NextFrame();
    // The count takes in entities of any kind, so this makes sure that one of them is a ragdoll.
    co_await WaitUntilExists<RagdollPresenter>();

    DisableFinger();
    co_await AskForFirearm(_centr);

    Ref<IFireWeapon> weapon;
    GetEntity(weapon);
    // Being ready is not enough here: the lesson goes on once the weapon lies still, with its
    // squared speed under the same tiny limit.
    co_await UntilInitialized(weapon);
    while (!weapon || weapon->ParentRigidbody()->Velocity().SquaredLength() >= Negligible) co_await NextFrame();
    Ref<RagdollPresenter> ragdoll;
    // Of the two ragdolls this gives the older, and the hand points at that one.
    GetEntity(ragdoll);
    SetNotation(DoubleClick);
    PointAt(MiddleOf(ragdoll), AnimationSpeedFast);
    co_await WaitUntilVisible(actions.RagdollActionMenu);
    DisableFinger();
    co_await RealSeconds(0.5f);
    SetNotation(SelectActiveRagdoll);
    PointAt(actions.ActiveRagoll->Object());
    co_await WaitForTap(actions.ActiveRagoll);
    DisableFinger();
    SetNotation(SelectAutoAttack);
    PointAt(actions.AutoAttackRagoll->Object());
    co_await WaitForTap(actions.AutoAttackRagoll);
    DisableFinger();
    CompleteStep(TutorText::ThirdStep);
}

Routine Tutorial::ExplosionFourfthStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    // The firearms were left on by the step before, or the ragdolls by Hide if the tour starts
    // here.
    SetActive({menu.Ragdoll, menu.Range}, false);
    menu.Explosion->SetActive(true);
    SetNotation(SelectExplosionItems);
    co_await RealSeconds(0.5f);
    _explosionButtons.Hide();
    PointAt(menu.Explosion);
    co_await WaitUntilOpen(menu.ExplosionButton);
    DisableFinger();
    SetNotation(DragExplosionItems);
    co_await RealSeconds(0.5f);

    // The hand went off with DisableFinger above and has to be on before it carries the picture.
    _finger->SetActive(true);
    Attach(_explosionButtons.DynamiteExample);
    ShowDrag(_explosionButtons.Dynamite, _centr);
    co_await WaitUntilExists<ExplosionPresenter>();
    Detach(_explosionButtons.DynamiteExample);
    DisableFinger();
    co_await RealSeconds(1);

    Ref<ExplosionPresenter> explosive;
    GetEntity(explosive);
    SetNotation(DoubleClick);
    co_await RealSeconds(0.5f);
    PointAt(MiddleOf(explosive), AnimationSpeedFast);
    co_await WaitUntilVisible(_actionMenuButtons.ItemsActionMenu);
    DisableFinger();
    SetNotation(ActiveExplosionItems);
    PointAt(_actionMenuButtons.ActiveItems->Object());
    co_await WaitForTap(_actionMenuButtons.ActiveItems);
    DisableFinger();
    // Saved before the pause, so leaving during these four seconds does not lose the step.
    CompleteStep(TutorText::FourthStep);
    co_await RealSeconds(4);
}

Routine Tutorial::ChemicalFifhtStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetActive({menu.Range, menu.Melee, menu.Explosion}, false);
    menu.Ragdoll->SetActive(true);
    co_await RealSeconds(0.5f);
    // This text stands until the ragdolls are open; AskForRagdoll then replaces it with its own.
    SetNotation(SelectRagdollsToDrag);
    co_await AskForRagdoll(SelectItemToDrag);
    co_await WaitUntilExists<RagdollPresenter>();
    DisableFinger();
    // Offered once a ragdoll is there, so that the syringe has somebody to be used on.
    menu.Chemical->SetActive(true);
    menu.Ragdoll->SetActive(false);
    co_await RealSeconds(0.5f);

    SetNotation(SelectChemicalItems);
    PointAt(menu.Chemical);
    co_await WaitUntilOpen(menu.ChemicalButton);
    _point->SetActive(false);
    SetNotation(DragChemicalItems);
    _chemicalButtons.Hide();
    KillPulse();
    co_await RealSeconds(0.5f);
    Attach(_chemicalButtons.SyringeExample);
    ShowDrag(_chemicalButtons.Death, _itemsPosition);
    co_await WaitUntilExists<IChemicalWeapon>();
    Detach(_chemicalButtons.SyringeExample);
    DisableFinger();
    Ref<IChemicalWeapon> syringe;
    GetEntity(syringe);
    co_await UntilInitialized(syringe);
    co_await RealSeconds(0.5f);

    // A syringe that has been used by now needs no activation, so the lesson on its menu is passed
    // over.
    if (syringe && syringe->HasUsed()) {
        co_await RealSeconds(1);
    } else {
        SetNotation(DoubleClick);
        co_await RealSeconds(1);
        PointAt(BodyOf(syringe), AnimationSpeedFast);
        co_await WaitUntilVisible(_actionMenuButtons.ItemsActionMenu);
        SetNotation(ActiveChemicalItems);
        PointAt(_actionMenuButtons.ActiveItems->Object());
        co_await WaitForTap(_actionMenuButtons.ActiveItems);
        DisableFinger();
        co_await RealSeconds(1);
    }
    CompleteStep(TutorText::FifthStep);
}

Routine Tutorial::ToolsSixthStep() {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetActive({menu.Range, menu.Melee, menu.Explosion, menu.Ragdoll, menu.Chemical}, false);
    menu.Structs->SetActive(true);
    SetNotation(SelectMaterialsItems);
    co_await RealSeconds(0.5f);
    PointAt(menu.Structs);
    co_await WaitUntilOpen(menu.StructsButton);
    DisableFinger();
    SetNotation(DragMaterialItems);
    _finger->SetActive(true);
    co_await RealSeconds(0.5f);

    // Shown during the drag, as the other examples are.
    Attach(_structButtons.BoxExample);
    ShowDrag(_structButtons.Box, _centr);
    co_await WaitUntilExists<StructsPresenter>();
    Detach(_structButtons.BoxExample);
    DisableFinger();
    co_await RealSeconds(1);

    SetNotation(ActiveToolsItems);
    // The tools join the materials on the side-bar, which stay on offer.
    menu.Tools->SetActive(true);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(menu.Tools);
    while (!_toolsButtons.Drawer->Interactable()) co_await NextFrame();
    co_await RealSeconds(1);

    SetNotation(ActiveSteelBarItems);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(_toolsButtons.SteelBar->Object());
    // This button is waited for twice, here and at the end. WaitForTap unbinds and clears the flag
    // each time, so the first tap cannot count for the second.
    co_await WaitForTap(_toolsButtons.SteelBar);
    SetNotation(DrawSteelBar);
    KillPulse();
    co_await NextFrame();
    Ref<StructsPresenter> structure;
    GetEntity(structure);
    // The drag starts on the structure placed above and leads to a fixed place, and the wait ends
    // when a tool is in the container.
    ShowDrag(MiddleOf(structure), _toolsPosition);
    co_await WaitUntilExists<ToolPresenter>();
    DisableFinger();
    co_await RealSeconds(1);

    SetNotation(DeactiveSteelBarItems);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(_toolsButtons.SteelBar->Object());
    co_await WaitForTap(_toolsButtons.SteelBar);
    co_await RealSeconds(1);
    CompleteStep(TutorText::SixthStep);
}

// The caller has to have the ragdolls' category on offer, since the hand points at it straight
// away.
Routine Tutorial::AskForRagdoll(int text) {
    PointAt(_itemsMenuButtons.Ragdoll);
    co_await WaitUntilOpen(_itemsMenuButtons.RagdollButton);
    DisableFinger();
    SetNotation(text);
    co_await RealSeconds(0.5f);
    _finger->SetActive(true);
    ShowDrag(_ragdollButtons.Yellow, _centr);
}

// Unlike AskForRagdoll this also waits until the weapon is placed and puts the hand away. The
// firearms stay on offer afterwards, so the next step hides them.
Routine Tutorial::AskForFirearm(Ref<SceneObject> place) {
    const ItemsMenuButtons& menu = _itemsMenuButtons;
    SetNotation(SelectRangeWeapon);
    menu.Range->SetActive(true);
    menu.Ragdoll->SetActive(false);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(menu.Range);
    co_await WaitUntilOpen(menu.RangeButton);
    _point->SetActive(false);
    co_await RealSeconds(0.5f);
    SetNotation(DragRangeWeapon);
    KillPulse();
    Attach(_rangeButtons.WeaponExample);
    ShowDrag(_rangeButtons.AK47, place);
    // A firearm already in the world would end this at once, which is why the world is cleared
    // between steps.
    co_await WaitUntilExists<IFireWeapon>();
    Detach(_rangeButtons.WeaponExample);
    DisableFinger();
    co_await RealSeconds(1);
}

// Returns without waiting a frame if the category is open already.
Routine Tutorial::WaitUntilOpen(Ref<Image> category) {
    while (!IsCategoryOpen(category)) co_await NextFrame();
}

template <class TEntity>
Routine Tutorial::WaitUntilExists() {
    while (!GetEntity<TEntity>()) co_await NextFrame();
}

Routine Tutorial::WaitUntilVisible(Ref<CanvasGroup> menu) {
    while (!IsMenuVisible(menu)) co_await NextFrame();
}

Routine Tutorial::WaitForTap(Ref<Button> button) {
    // Kept in a member and not in the coroutine, so that a skip, which stops the coroutine in the
    // middle of the wait, can still unbind the button. There is one slot, so one tap can be
    // awaited at a time.
    _watchedButton = button;
    button->Clicked.Add(this, &Tutorial::OnCliked);
    while (!_hasCliked) co_await NextFrame();
    StopWatching();
}

// Called at the end of a wait and by a skip. With no tap awaited there is nothing to unbind and
// the flag is just cleared.
void Tutorial::StopWatching() {
    if (_watchedButton) _watchedButton->Clicked.Remove(this);
    _watchedButton = nullptr;
    _hasCliked = false;
}

}  // namespace sandlark::sandbox_screen
