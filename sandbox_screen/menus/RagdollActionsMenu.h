#pragma once

#include "sandbox_screen/menus/ActionsMenu.h"
#include "sandbox_screen/menus/RadiusValueView.h"

namespace sandlark {
class Slider;
class Text;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// Data binds `SetTeam`, `CleanAnim` and `AutoPickUpSwitch`. Ragdolls do not flip, so `Flip` may be left out.
struct RagdollActionButtons : ItemActionButtons {
    void Describe(Fields& fields);

    Ref<Button> AutoAttack, SetTeam, Walk, Sit, CleanAnim, AutoPickUpSwitch;
    Ref<Slider> RadiusSlider;
};

/// For ragdolls; while one attacks by itself, a slider sets how far it looks for enemies.
class RagdollActionsMenu final : public ActionsMenu<core::IRagdollAction> {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<core::ICameraFollow> actionCamera, Ref<IIconsAnimator> iconAnimator,
                   Ref<IReseizer> reseizer, Ref<ICoroutine> coroutine) override;

    void OnAutoAttackClicked();
    void OnWalkClicked() { Send(core::Actions::Walk, _entity); }
    void OnSitClicked() { Send(core::Actions::Sit); }
    void OnCleanAnimClicked() { Send(core::Actions::CleanAnim); }
    void OnSetTeamClicked() { Send(core::Actions::SetTeam); }
    void OnAutoPickUpClicked() { Send(core::Actions::AutoPickUp); }
    void OnRotate();
    /// With the slider's value, 0 to 1.
    void OnRadiusChanged(float value);

private:
    void BindButtons() override;
    void Initialize() override;
    void Paint() override;
    void ShowRadius();

    RagdollActionButtons _buttons;
    /// The frames of those buttons.
    Ref<Image> _sit;
    Ref<Image> _walk;
    Ref<Image> _active;
    Ref<Image> _autoAttack;
    Ref<Image> _autoPickUp;
    Ref<Text> _radius;
    RadiusValueView _radiusValue;
};

}  // namespace sandlark::sandbox_screen
