#pragma once

#include <array>
#include <initializer_list>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "sandbox_screen/tutorial/tour/TourButtons.h"

namespace sandlark::core {
class ISaveLoadService;
class IScroll;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::world {
class IItemsContainer;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {

class HintHand;

/// The long guided tour of the sandbox screen, for a scene that wires it in place of the short tutorial. Each step
/// offers one thing of a category and waits for the player without limit; the skip button skips one step.
class Tutorial final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(core::SandboxData* sandboxData, Ref<world::IItemsContainer> container, Ref<core::IScroll> scroll,
                   Ref<core::ISaveLoadService> saveLoadService);

    /// Building with a box and the steel bar. It is not a part of the sequence.
    Routine ToolsSixthStep();

private:
    /// In the order of `_notations`.
    enum class Texts {
        CleanSite,
        SelectItemToDrag,
        SelectMeleeWeapon,
        SelectWeaponToDrag,
        CanToDrag,
        SelectRangeWeapon,
        DragRangeWeapon,
        SelectDragRangeWeapon,
        DoubleClick,
        SelectActiveWeapon,
        SelectGravityWeapon,
        SelectAutoAimWeapon,
        SelectRagdollsToDrag,
        SelectTwoItemToDrag,
        SelectExplosionItems,
        DragExplosionItems,
        ActiveExplosionItems,
        SelectChemicalItems,
        DragChemicalItems,
        ActiveChemicalItems,
        SelectMaterialsItems,
        DragMaterialItems,
        ActiveToolsItems,
        ActiveSteelBarItems,
        DrawSteelBar,
        DeactiveSteelBarItems,
        Congrat,
        SelectActiveRagdoll,
        SelectAutoAttack,
    };

    static constexpr float PunchScaleFactor = 1.1f;
    /// These three are in world units a second.
    static constexpr float AnimationSpeed = 0.7f;
    static constexpr float AnimationSpeedFast = 7;
    static constexpr float ButtonMarkerSpeed = 1.4f;

    // The frame, in Tutorial.cpp.
    Routine StartTutorial();
    Routine CleanAll();
    void HideOnStart();
    void LastStep();
    void RestrictScreen(bool restricted);
    void EnableClearButtons(bool enabled);
    void OnSkipClicked();
    void SaveProgress(std::string_view step);
    void CompleteStep(const char* step);
    std::array<const SpawnButtons*, 6> Pages() const;

    // The texts, the hand and the marker, in TutorialHand.cpp.
    void SetNotation(Texts text);
    void DisableText();
    /// The hand pulses on the target, and the marker runs to it from the text.
    void PuncScaleFinger(Ref<SceneObject> target, float speed = ButtonMarkerSpeed);
    void StopPointing();
    void ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, float speed = AnimationSpeed);
    Routine MoveAnimation(Ref<SceneObject> target, Ref<SceneObject> start, Ref<SceneObject> end, float speed);
    void StopFingerAnimations();
    void DisableFinger();
    void Attach(Ref<SceneObject> example);
    void Detach(Ref<SceneObject> example);

    // The steps and the moves that they share, in TutorialSteps.cpp.
    Routine RagdollCreateFirstStep();
    Routine MeleeWeaponFirstStep();
    Routine RangeWeaponSecondStep();
    Routine ActiveRangeSecondStep();
    Routine ActiveRagdollAndWeaponThirdStep();
    Routine ExplosionFourfthStep();
    Routine ChemicalFifhtStep();

    /// Shows that category's button in place of those of the steps before.
    void OfferCategory(Ref<SceneObject> offered, std::initializer_list<Ref<SceneObject>> withdrawn = {});
    Routine AskToOpen(Ref<SceneObject> category, Ref<Image> frame);
    /// Puts the hand away and leaves the player half a second to read.
    Routine Announce(Texts text);
    template <class TEntity>
    Routine AskToPlace(const SpawnButtons* page, Ref<SceneObject> place);
    Routine AskForRagdolls(Texts text, size_t count);
    Routine AskForFirearm(Ref<SceneObject> place);
    Routine AskToSelect(Ref<SceneObject> thing, Ref<CanvasGroup> menu);
    Routine AskToTap(Texts text, Ref<Button> button);
    Routine WaitForTap(Ref<Button> button);
    void StopWatching();
    void OnCliked() { _hasCliked = true; }
    /// The oldest of that kind, or none.
    template <class TEntity>
    Ref<TEntity> GetEntity() const;

    bool _enable = true;
    Ref<CanvasGroup> _notationsGameWindow;
    /// Where the drags lead: objects of the world or of the interface.
    Ref<SceneObject> _centr, _itemsPosition, _toolsPosition;
    Ref<HintHand> _finger;
    Ref<SceneObject> _point;
    std::vector<Ref<SceneObject>> _notations;
    Ref<SceneObject> _notationsWindow;
    Ref<Button> _hideMenu, _hideItemMenu, _leaderBoard, _skipButton;
    std::vector<Ref<Button>> _clearButtons;
    std::vector<Ref<Image>> _hideImages;
    ItemsMenuButtons _itemsMenuButtons;
    SpawnButtons _ragdollButtons, _meleeButtons, _rangeButtons, _explosionButtons, _chemicalButtons, _structButtons;
    ToolsButtons _toolsButtons;
    SettingsMenuButtons _settingsMenuButtons;
    ActionMenuButtons _actionMenuButtons;
    /// Active while the side-bar, whose button is `_hideItemMenu`, is closed.
    Ref<SceneObject> _sideBarClosedIcon;

    core::SandboxData* _sandboxData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<world::IItemsContainer> _container;
    Ref<core::IScroll> _scroll;
    Vec2 _normalScaleFinger;
    Ref<SceneObject> _weaponExampleParent;
    Tween _sequence;
    /// The steps run as a part of it.
    Coroutine _startTutor;
    Coroutine _moveAnimation;
    Ref<Button> _watchedButton;
    bool _hasCliked = false;
    std::string_view _currentStepName;
};

}  // namespace sandlark::sandbox_screen
