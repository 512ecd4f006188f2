#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "sandbox_screen/menus/SelectEntity.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
class Entity;
class IInput;
class IRayCaster;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::world {
class IFactory;
}

namespace sandlark::sandbox_screen {

class IButton;
class IFlip;
class INotationsWindow;
class IRewardAdWindow;
class IRewardHandler;
class ISelectableButton;
class ItemsSelectionMenu;
class ItemsStandartSpawnPositions;
class UnlockHints;

/// The spawn button from which taps on the world place copies.
class SelectedEntity {
public:
    /// The button must be selectable.
    explicit SelectedEntity(Ref<IButton> button);

    Ref<IButton> CurrentSelection() const { return _currentSelection; }
    void Select() const;
    void Deselect() const;

private:
    Ref<IButton> _currentSelection;
};

enum class SpawnType { Ragdoll, Item };

/// Makes things from the side-bar's buttons: one for a drag out of a button, or one for every tap on the world
/// after a tap on a button.
class ItemsSpawner final : public Tracked, public ITapPlacement {
public:
    ItemsSpawner(Ref<Camera> camera, Ref<core::IInput> input, Ref<world::IFactory> factory,
                 Ref<core::IRayCaster> rayCaster, Ref<IFlip> flip, Ref<INotationsWindow> notations,
                 Ref<IRewardHandler> rewardHandler, Ref<IRewardAdWindow> rewardAdWindow,
                 Ref<core::ISoundMaster> soundMaster, Ref<ICoroutine> coroutine,
                 const ItemsStandartSpawnPositions* itemsStandartSpawnPositions, Ref<UnlockHints> unlockHints,
                 std::vector<Ref<ItemsSelectionMenu>> itemSelectionMenuList);

    void Dispose();
    bool IsPlacing() const override { return _selectedEntity.has_value(); }

private:
    /// The world heights and breadths at which a thing may appear that was let go over the interface.
    static constexpr Vec2 VerticalLimiter{-4.4f, 3.5f};
    static constexpr Vec2 HorizontalLimiter{-8.7f, 8.7f};

    void OnStartedClick(Vec2 position);
    void OnMoving();
    void OnEndedClick(Vec2 position);

    Routine WaitForDragOut();
    bool IsPointerOverWorld() const;
    /// Whether a world point is on the screen and not behind the interface.
    bool IsInSight(Vec2 point) const;
    void ActivateOnDrag(Vec2 position);
    void ActivateOnTap(Vec2 position);
    template <class T>
    void OfferUnlock(Ref<IButton> button);
    void ReactToLocked(Ref<IButton> button);
    void CreateEntity(Ref<IButton> button, Vec2 screenPoint);
    void ConstructEntity(Vec2 screenPoint);
    void DropSelection();

    Ref<IFlip> _flip;
    Ref<core::IInput> _input;
    Ref<Camera> _camera;
    Ref<world::IFactory> _factory;
    Ref<core::IRayCaster> _rayCaster;
    Ref<INotationsWindow> _notations;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<IRewardHandler> _rewardHandler;
    Ref<IRewardAdWindow> _rewardAdWindow;
    Ref<ICoroutine> _coroutine;
    const ItemsStandartSpawnPositions& _itemsStandartSpawnPositions;
    Ref<UnlockHints> _unlockHints;
    std::vector<Ref<ItemsSelectionMenu>> _itemsSelectionMenuList;

    /// Being placed, and not yet constructed.
    Ref<core::Entity> _created;
    SpawnType _spawnType = SpawnType::Ragdoll;
    std::optional<SelectedEntity> _selectedEntity;
    /// The button that this press began on, and the one that is shown pressed.
    Ref<IButton> _selectedButton;
    Ref<ISelectableButton> _temporarySelectableButton;
    Coroutine _delayedSpawnCoroutine;
};

}  // namespace sandlark::sandbox_screen
