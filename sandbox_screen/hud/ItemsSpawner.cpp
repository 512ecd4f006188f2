/*
 * Turns presses on spawn buttons, and taps on the world, into new entities. A press passes through
 * OnStartedClick, OnMoving and OnEndedClick, while a coroutine watches for the pointer leaving the
 * interface. A drag out of a button creates one entity that follows the pointer until release; a
 * tap on a button instead stores it in _selectedEntity, and later taps on free ground copy from
 * it. _created links the two paths: it is set by CreateEntity and emptied by ConstructEntity when
 * the press ends.
 */
#include "sandbox_screen/hud/ItemsSpawner.h"

#include "core/entities/DragableEntity.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "engine/render/Camera.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/buttons/BlockedButtonKinds.h"
#include "sandbox_screen/buttons/RewardAdWindow.h"
#include "sandbox_screen/hud/ItemsStandartSpawnPositions.h"
#include "sandbox_screen/menus/FlipButton.h"
#include "sandbox_screen/menus/ObjectSelectionMenu.h"
#include "sandbox_screen/unlocks/UnlockHints.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "world/placement/BlockGrid.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

// A button without the blocked-button interface counts as unlocked.
bool IsLocked(Ref<IButton> button) {
    const auto lockable = button.As<IBlockedButtonPresenter>();
    return lockable && lockable->IsBlocked();
}

}  // namespace

SelectedEntity::SelectedEntity(Ref<IButton> button) : _currentSelection(button) {
    // This check is what lets Select and Deselect use the result of the cast without testing it.
    Require(button.As<ISelectableButton>(), "button");
}

void SelectedEntity::Select() const {
    _currentSelection.As<ISelectableButton>()->Select();
}

void SelectedEntity::Deselect() const {
    _currentSelection.As<ISelectableButton>()->Deselect();
}

ItemsSpawner::ItemsSpawner(Ref<Camera> camera, Ref<IInput> input, Ref<world::IFactory> factory,
                           Ref<IRayCaster> rayCaster, Ref<IFlip> flip, Ref<INotationsWindow> notations,
                           Ref<IRewardHandler> rewardHandler, Ref<IRewardAdWindow> rewardAdWindow,
                           Ref<ISoundMaster> soundMaster, Ref<ICoroutine> coroutine,
                           const ItemsStandartSpawnPositions* itemsStandartSpawnPositions, Ref<UnlockHints> unlockHints,
                           std::vector<Ref<ItemsSelectionMenu>> itemSelectionMenuList)
    : _flip(Require(flip, "flip")),
      _input(Require(input, "input")),
      _camera(Require(camera, "camera")),
      _factory(Require(factory, "factory")),
      _rayCaster(Require(rayCaster, "rayCaster")),
      _notations(Require(notations, "notations")),
      _soundMaster(Require(soundMaster, "soundMaster")),
      _rewardHandler(Require(rewardHandler, "rewardHandler")),
      _rewardAdWindow(Require(rewardAdWindow, "rewardAdWindow")),
      _coroutine(Require(coroutine, "coroutine")),
      _itemsStandartSpawnPositions(Require(itemsStandartSpawnPositions, "itemsStandartSpawnPositions")),
      _unlockHints(Require(unlockHints, "unlockHints")),
      _itemsSelectionMenuList(std::move(itemSelectionMenuList)) {
    _input->Moving.Add(this, &ItemsSpawner::OnMoving);
    _input->EndedClick.Add(this, &ItemsSpawner::OnEndedClick);
    _input->StartedClick.Add(this, &ItemsSpawner::OnStartedClick);
}

void ItemsSpawner::Dispose() {
    // With the input already gone there is nothing left to unsubscribe from.
    if (!_input) return;
    _input->Moving.Remove(this);
    _input->EndedClick.Remove(this);
    _input->StartedClick.Remove(this);
}

// A press that hits no button leaves the selection alone, since it may be the start of a tap that
// places a copy. A press on a button that cannot be selected ends the selection.
void ItemsSpawner::OnStartedClick(Vec2 position) {
    const std::vector<Ref<IButton>> elements = _rayCaster->TryGetUI<IButton>(position);
    if (elements.empty()) return;
    _selectedButton = elements.front();
    _temporarySelectableButton = _selectedButton.As<ISelectableButton>();
    if (!_temporarySelectableButton) {
        _selectedButton = nullptr;
        return DropSelection();
    }

    // Started before the lock test, so that dragging a locked button out also reaches
    // ReactToLocked.
    _delayedSpawnCoroutine = _coroutine->StartCoroutine(WaitForDragOut());
    if (IsLocked(_selectedButton)) {
        _temporarySelectableButton = nullptr;
        return;
    }
    // Only the tint moves to the pressed button here. _selectedEntity stays as it is, because the
    // press may turn out to be a scroll, and OnEndedClick then tints the chosen button again.
    if (_selectedEntity) _selectedEntity->Deselect();
    _temporarySelectableButton->Select();
}

void ItemsSpawner::OnMoving() {
    if (!_created) return;
    const Vec2 point = _camera->ScreenToWorld(_input->MousePosition());
    // Blocks jump from cell to cell of the placing grid, while everything else follows the pointer
    // freely.
    _created->Object().SetPosition(_created->IsBlock() ? world::PlacingGrid.Snap(point) : point);
}

// The input ends every press, also one that is cut short, so nothing is ever left half placed.
void ItemsSpawner::OnEndedClick(Vec2 position) {
    // The pressed look goes first, because the tap handling and the last line below may tint the
    // same button again as the chosen one.
    if (const Ref<ISelectableButton> pressed = std::exchange(_temporarySelectableButton, nullptr)) pressed->Deselect();
    // Stopped before the tap is handled, so the waiting routine cannot create a second entity
    // after the release.
    _delayedSpawnCoroutine.Stop();
    if (_input->IsTapped()) ActivateOnTap(_input->MousePosition());

    if (_created) {
        ConstructEntity(position);
        // A button still remembered here means that the entity was dragged out of it, which ends
        // any tap placement. After a tap on the world it is null, so the selection lives on for
        // the next tap.
        if (std::exchange(_selectedButton, nullptr)) DropSelection();
    } else if (!_input->IsNotOnUI()) {
        _selectedButton = nullptr;
    }
    // A press that only scrolled the page has taken the tint off the button that is still chosen.
    if (_selectedEntity) _selectedEntity->Select();
}

Routine ItemsSpawner::WaitForDragOut() {
    while (!IsPointerOverWorld()) co_await NextFrame();
    ActivateOnDrag(_input->MousePosition());
}

bool ItemsSpawner::IsPointerOverWorld() const {
    // A mouse that scrolls a page may well leave the window.
    return Rect{{}, _camera->PixelSize()}.Contains(_input->MousePosition()) && _input->IsNotOnUI();
}

void ItemsSpawner::ActivateOnDrag(Vec2 position) {
    if (!_selectedButton) return;
    // No entity is made for a locked button, so the release that follows finds _created empty and
    // places nothing.
    if (IsLocked(_selectedButton)) return ReactToLocked(_selectedButton);
    CreateEntity(_selectedButton, position);
    // From here on the pointer carries the entity, and the pages must not scroll along with it.
    for (const Ref<ItemsSelectionMenu>& page : _itemsSelectionMenuList) page->BlockScroll();
    // Refused at the limit: the next tap on the world must not take this button for just pressed.
    if (!_created) _selectedButton = nullptr;
}

void ItemsSpawner::ActivateOnTap(Vec2 position) {
    if (IsLocked(_selectedButton)) return ReactToLocked(std::exchange(_selectedButton, nullptr));
    // Covers a tap away from the buttons and a second tap on the chosen one. The latter lies on
    // the interface, so isFree is false and the selection is dropped, which makes the button a
    // toggle.
    if (_selectedEntity && (!_selectedButton || _selectedButton == _selectedEntity->CurrentSelection())) {
        const bool isFree =
            _rayCaster->IsNotUIObject(position) && !_rayCaster->TryGetEntityUnder<DragableEntity>(position);
        isFree ? CreateEntity(_selectedEntity->CurrentSelection(), position) : DropSelection();
    } else if (_selectedButton) {
        DropSelection();
        // The exchange leaves _selectedButton null, which is how the next tap on the world is told
        // apart from a tap on a button.
        _selectedEntity.emplace(std::exchange(_selectedButton, nullptr));
    }
}

template <class T>
void ItemsSpawner::OfferUnlock(Ref<IButton> button) {
    if (const auto forAd = button.As<AdsBlockedButtonPresenter<T>>()) {
        // The callback holds its own copies of the button and the handler, as it runs when the
        // window calls it and not within this method.
        _rewardAdWindow->Open([forAd, rewardHandler = _rewardHandler] { forAd->OnBlockedClicked(rewardHandler); });
    } else if (const auto earned = button.As<AchievementBlockedButtonPresenter<T>>()) {
        _unlockHints->ShowHint(earned->Type());
    }
}

// IButton does not tell which content it stands for, so both types are tried; a cast that fails
// does nothing.
void ItemsSpawner::ReactToLocked(Ref<IButton> button) {
    OfferUnlock<RagdollType>(button);
    OfferUnlock<ItemsType>(button);
}

// The entity may come back null when the factory refuses at the limit, so callers have to test
// _created. The spawn type is noted for ConstructEntity, which picks the fallback point by it.
void ItemsSpawner::CreateEntity(Ref<IButton> button, Vec2 screenPoint) {
    const Vec2 point = _camera->ScreenToWorld(screenPoint);
    if (const auto item = button.As<IButtonPresenter<ItemsType>>()) {
        _spawnType = SpawnType::Item;
        _created =
            _factory->CreateItems(item->Type(), point, [this] { _notations->ShowNotation(NotationType::Limit); });
    } else if (const auto ragdoll = button.As<IButtonPresenter<RagdollType>>()) {
        _spawnType = SpawnType::Ragdoll;
        _created =
            _factory->CreateRagdoll(ragdoll->Type(), point, [this] { _notations->ShowNotation(NotationType::Limit); });
    }
}

void ItemsSpawner::ConstructEntity(Vec2 screenPoint) {
    // Emptied first, so that the entity counts as placed and OnMoving no longer drags it.
    const Ref<Entity> entity = std::exchange(_created, nullptr);
    // Let go over the world, the entity stays where it was last put. Let go over the interface, it
    // would be hidden there, so it moves to the standard point for its type.
    if (!_rayCaster->IsNotUIObject(screenPoint)) {
        const Vec2 fallback = _spawnType == SpawnType::Ragdoll
                                  ? _itemsStandartSpawnPositions.RagdollStandartSpawnPosition()
                                  : _itemsStandartSpawnPositions.WeaponStandartSpawnPosition();
        const Vec2 spot = _camera->ScreenToWorld(fallback);
        // The limits are world units: a spot at (10, -6) becomes (8.7, -4.4), while one at (1, 0)
        // is left unchanged.
        const Vec2 limited{Clamp(spot.x, HorizontalLimiter.x, HorizontalLimiter.y),
                           Clamp(spot.y, VerticalLimiter.x, VerticalLimiter.y)};
        // A view that is panned or zoomed far enough would have the limits put it out of sight.
        entity->Object().SetPosition(IsInSight(limited) ? limited : spot);
    }
    entity->Construct(_soundMaster, _flip->IsFlipped());
}

bool ItemsSpawner::IsInSight(Vec2 point) const {
    const Vec2 screenPoint = _camera->WorldToScreen(point);
    return Rect{{}, _camera->PixelSize()}.Contains(screenPoint) && _rayCaster->IsNotUIObject(screenPoint);
}

// May be called with nothing selected. The tint has to go before the reset, which forgets the
// button.
void ItemsSpawner::DropSelection() {
    if (_selectedEntity) _selectedEntity->Deselect();
    _selectedEntity.reset();
}

}  // namespace sandlark::sandbox_screen
