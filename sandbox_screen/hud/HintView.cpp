/*
 * Shows the name and the usage hint of the spawn button under the pointer. With nothing pressed,
 * OnUpdate follows the pointer every frame; a press sets the texts for the pressed point and
 * freezes them until release. Follow acts only when the topmost interface object changes, and
 * hides the texts if it is no spawn button.
 */
#include "sandbox_screen/hud/HintView.h"

#include "core/input/IInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/buttons/IButton.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

// TryShow picks between these overloads by the type of the button's content.
Hints HintOf(RagdollType) {
    return Hints::DoubleClickForAction;
}

Hints HintOf(ItemsType type) {
    using enum ItemsType;
    const auto isOneOf = [type](auto... types) { return ((type == types) || ...); };
    if (isOneOf(Pistol, AK47, ShotGun, Granade, Dynamite, LaserGun, Crossbow, MachineGun, Missile, ExplosiveBarrel,
                Engine, ShockWaveGun, Chainsaw, GrenadeLauncher, SkullBomb, SawGun, FireworkRocket, FireworkBox,
                FireworkFountain, ConfettiGun, SnowballGun, FireworkGun)) {
        return Hints::DoubleClickAndActivate;
    }
    if (isOneOf(BigMachineGun, HangingTurret, SnowballThrower)) return Hints::AutoShooting;
    if (isOneOf(Bomb, NuclearBomb)) return Hints::RaiseAboveAndLetGo;
    if (isOneOf(Mine)) return Hints::PressForTheExplosion;
    if (isOneOf(HealSyringe, DeathSyringe)) return Hints::HitRagdoll;
    // An item in none of the lists still has its name shown, along with the phrase for None.
    return Hints::None;
}

}  // namespace

void HintView::Describe(Fields& fields) {
    FIELDS(_nameView, _hintView);
}

void HintView::Construct(Ref<IInput> input) {
    _input = input;
    _rayCaster.emplace(Camera::Main());
    // A press may land on a tile that the pointer never rested on, as a finger's does, so the texts catch up
    // before they stay.
    input->StartedClick.Add(this, [this](Vec2 point) {
        // Follow has to run before the flag is set, because it may need Hide, which does nothing
        // once _dontHide is true.
        Follow(point);
        _dontHide = true;
    });
    input->EndedClick.Add(this, [this](Vec2) { _dontHide = false; });
}

void HintView::Hide() {
    if (!_dontHide) SetShown(false);
}

template <class T>
bool HintView::TryShow(Vec2 point) {
    Ref<IButtonPresenter<T>> button;
    if (!_rayCaster->TryGetUI(point, button) || !button) return false;
    Show();
    _nameView->SetPhrase(NameOf(button->Type()));
    _hintView->SetPhrase(NameOf(HintOf(button->Type())));
    return true;
}

void HintView::OnUpdate() {
    if (_input && !_dontHide) Follow(_input->ConstantMousePosition());
}

void HintView::Follow(Vec2 point) {
    const Ref<SceneObject> top = Ui::Top(point);
    // The exchange stores the new object and returns the old one, so moving about within one tile
    // sets no texts again.
    if (std::exchange(_lastTop, top) == top) return;
    // Items are tried only when no ragdoll button was found, and the texts are hidden only when
    // both fail.
    if (!TryShow<RagdollType>(point) && !TryShow<ItemsType>(point)) Hide();
}

void HintView::SetShown(bool isShown) {
    _nameView->SetEnabled(isShown);
    _hintView->SetEnabled(isShown);
}

}  // namespace sandlark::sandbox_screen
