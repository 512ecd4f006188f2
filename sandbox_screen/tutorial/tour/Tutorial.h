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

/// The long guided tour of the sandbox screen, for a scene that wires it in place of the short tutorial. Each step
/// offers one thing of a category and waits for the player without limit; the skip button skips one step.
class Tutorial final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(core::SandboxData* sandboxData, Ref<world::IItemsContainer> container, Ref<core::IScroll> scroll,
                   Ref<core::ISaveLoadService> saveLoadService);

    /// Building with a box and the steel bar. It is not a part of the sequence.
    Routine ToolsSixthStep();

    /// In the order of `_notations`.
    enum Texts {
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

private:
    static constexpr float PunchScaleFactor = 1.1f;
    /// These three are in world units a second.
    static constexpr float AnimationSpeed = 0.7f;
    static constexpr float AnimationSpeedFast = 7;
    static constexpr float ButtonMarkerSpeed = 1.4f;

    // The frame, in Tutorial.cpp.
    Routine StartTutorial();
    /// Has the player clear the world between two steps.
    Routine CleanAll();
    void HideOnStart();
    void LastStep();
    void EnableClearButtons(bool enabled);
    void OnSkipClicked();
    void SaveProgress(std::string_view step);
    void CompleteStep(const char* step);

    // The texts, the hand and the marker, in TutorialHand.cpp.
    void SetNotation(int number);
    void DisableText();
    /// The hand pulses on the target, and the marker runs to it from the text.
    void PuncScaleFinger(Ref<SceneObject> target, float speed);
    /// Moves the target from `start` toward `end` over and over, `speed` world units a second of game time.
    Routine MoveAnimation(Ref<SceneObject> target, Ref<SceneObject> start, Ref<SceneObject> end, float speed);
    /// Keeps the target on `start`.
    Routine FingerFollow(Ref<SceneObject> target, Ref<SceneObject> start);
    void StopFingerAnimations();
    void DisableFinger();
    void PointAt(Ref<SceneObject> target, float speed = ButtonMarkerSpeed);
    void PutHandOn(Ref<SceneObject> target);
    void ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, float speed = AnimationSpeed);
    void KillPulse();
    void Attach(Ref<SceneObject> example);
    void Detach(Ref<SceneObject> example);
    void OnCliked() { _hasCliked = true; }
    /// Whether an entity of that kind is placed; the second also hands back the oldest.
    template <class TEntity>
    bool GetEntity() const;
    template <class TEntity>
    bool GetEntity(Ref<TEntity>& entity) const;

    // The steps and the waits that they share, in TutorialSteps.cpp.
    Routine RagdollCreateFirstStep();
    Routine MeleeWeaponFirstStep();
    Routine RangeWeaponSecondStep();
    Routine ActiveRangeSecondStep();
    Routine ActiveRagdollAndWeaponThirdStep();
    Routine ExplosionFourfthStep();
    Routine ChemicalFifhtStep();

    /// Has the player open the ragdolls and shows the drag of `Yellow`, with that text.
    Routine AskForRagdoll(int text);
    /// Has the player open the firearms and place `AK47` there.
    Routine AskForFirearm(Ref<SceneObject> place);
    Routine WaitUntilOpen(Ref<Image> category);
    template <class TEntity>
    Routine WaitUntilExists();
    Routine WaitUntilVisible(Ref<CanvasGroup> menu);
    Routine WaitForTap(Ref<Button> button);
    void StopWatching();

    bool _enable = true;
    Ref<CanvasGroup> _notationsGameWindow;
    /// Where the drags lead: objects of the world or of the interface.
    Ref<SceneObject> _centr, _itemsPosition, _toolsPosition;
    Ref<SceneObject> _finger;
    Ref<SceneObject> _point;
    std::vector<Ref<SceneObject>> _notations;
    Ref<SceneObject> _notationsWindow;
    Ref<Button> _hideMenu, _hideItemMenu, _leaderBoard, _skipButton;
    std::vector<Ref<Button>> _clearButtons;
    std::vector<Ref<Image>> _hideImages;
    RagdollButtons _ragdollButtons;
    ItemsMenuButtons _itemsMenuButtons;
    MeleeButtons _meleeButtons;
    RangeButtons _rangeButtons;
    ExplosionButtons _explosionButtons;
    ChemicalButtons _chemicalButtons;
    StructButtons _structButtons;
    ToolsButtons _toolsButtons;
    SettingsMenuButtons _settingsMenuButtons;
    ActionMenuButtons _actionMenuButtons;
    /// Active while the side-bar, whose button is `_hideItemMenu`, is closed.
    Ref<SceneObject> _sideBarClosedIcon;

    Ref<world::IItemsContainer> _container;
    Ref<core::IScroll> _scroll;
    Vec2 _normalScaleFinger;
    Ref<SceneObject> _weaponExampleParent;
    /// The hand's pulse.
    Tween _sequence;
    /// The steps run as a part of it.
    Coroutine _startTutor;
    Coroutine _moveAnimation;
    Coroutine _followAnimation;
    /// The button of the tap being waited for.
    Ref<Button> _watchedButton;
    bool _hasCliked = false;
    std::string_view _currentStepName;
    core::SandboxData* _sandboxData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
};

}  // namespace sandlark::sandbox_screen
