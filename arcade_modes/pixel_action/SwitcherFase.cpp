/*
 * Switches the phase between playing the character and building, on the Tab key or the CheckFace
 * command. FaseBuilding and FaseCharacter are mirror images: each shows its own objects, sets the
 * camera and the inputs, fades the controls and tells PlaytimeMetric which mode to count.
 * `_isCharacter` holds the current side and is flipped by CheckFace, not by those two. The
 * building objects are hidden by a delayed coroutine, kept in `_hiding` so that a quick switch can
 * cancel it.
 */
#include "arcade_modes/pixel_action/SwitcherFase.h"

#include "arcade_modes/pixel_action/InputSelector.h"
#include "arcade_modes/pixel_action/PixelCharacterInputMobil.h"
#include "arcade_modes/pixel_action/PlaytimeMetric.h"
#include "arcade_modes/pixel_action/kit/CameraFollower.h"
#include "arcade_modes/pixel_action/kit/PixelKeyboardInput.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::arcade_modes::pixel_action {

using core::ExtentionsCanvases;

void SwitcherFase::Describe(Fields& fields) {
    FIELDS(_metrica, _cameraFollow, _inputBuilding, _characterController, _virtualCamera, _inputSelector, _mobileCanvas,
           _pixelCharacterInputMobil, _hand, _disableObjects, _characterObjects, _isCharacter);
    COMMAND(CheckFace);
}

void SwitcherFase::OnStart() {
    _isTuchTutor = Platform::Store().GetInt(TouchTutorKey, 0);
    // The hand is hidden from the start for a player who has already switched once.
    if (_isTuchTutor > 0 && _hand) _hand->SetActive(false);
    // The phase opens on the character, with nothing of building about.
    if (!_isCharacter) return FaseBuilding();
    // The start on the character hides the building objects at once, without the delay of
    // HideBuilding, and leaves the character's objects and camera as the scene has them.
    for (const Ref<SceneObject>& object : _disableObjects) {
        if (object) object->SetActive(false);
    }
    if (_inputBuilding) _inputBuilding->SetActive(false);
    if (_metrica) _metrica->ChangedMode(PlaytimeMetric::Action);
}

void SwitcherFase::OnUpdate() {
    if (Input::KeyDown("Tab")) CheckFace();
}

void SwitcherFase::CheckFace() {
    // The first switch marks the hint as seen and stores that, so later switches skip this block
    // and later visits start without the hand.
    if (_isTuchTutor == 0) {
        if (_hand) _hand->SetActive(false);
        _isTuchTutor = 1;
        Platform::Store().SetInt(TouchTutorKey, _isTuchTutor, true);
    }
    if (_isCharacter) {
        FaseBuilding();
    } else {
        FaseCharacter();
    }
    // Flipped after the switch, because the branch above needs the side being left. OnStart can
    // call FaseBuilding directly, since the flag is already false there.
    _isCharacter = !_isCharacter;
}

void SwitcherFase::FaseBuilding() {
    // The character came back and left again before its hiding: the building controls stay.
    _hiding.Stop();
    for (const Ref<SceneObject>& object : _disableObjects) {
        if (object) object->SetActive(true);
    }
    for (const Ref<SceneObject>& object : _characterObjects) {
        if (object) object->SetActive(false);
    }
    if (_cameraFollow) _cameraFollow->SetEnabled(false);
    if (_inputBuilding) _inputBuilding->SetActive(true);
    if (_characterController) _characterController->SetMove(false);
    // The touch controls are told about the switch only when they are the selected input.
    if (_inputSelector && _inputSelector->IsMobile() && _pixelCharacterInputMobil) {
        _pixelCharacterInputMobil->ChangedMoveState(false);
        // Stop clears the inputs and silences the gun right now instead of at the component's next
        // update.
        _pixelCharacterInputMobil->Stop();
    }
    FadeControls(false);
    if (_metrica) _metrica->ChangedMode(PlaytimeMetric::Sandbox);
}

void SwitcherFase::FaseCharacter() {
    // Cancels a hiding still pending, so that a single one runs, counted from this switch.
    _hiding.Stop();
    _hiding = StartCoroutine(HideBuilding());
    for (const Ref<SceneObject>& object : _characterObjects) {
        if (object) object->SetActive(true);
    }
    if (_cameraFollow) _cameraFollow->SetEnabled(true);
    if (_inputBuilding) _inputBuilding->SetActive(false);
    if (_characterController) _characterController->SetMove(true);
    // The view goes back to the character's size, whatever it was set to while building.
    if (_virtualCamera) _virtualCamera->SetOrthographicSize(CharacterViewSize);
    if (_inputSelector && _inputSelector->IsMobile() && _pixelCharacterInputMobil) {
        _pixelCharacterInputMobil->ChangedMoveState(true);
    }
    FadeControls(true);
    if (_metrica) _metrica->ChangedMode(PlaytimeMetric::Action);
}

// The building objects stay active for HideDelay seconds after the switch. FaseBuilding stops this
// routine first, or it would hide the controls that had just been shown again.
Routine SwitcherFase::HideBuilding() {
    co_await Seconds(HideDelay);
    for (const Ref<SceneObject>& object : _disableObjects) {
        if (object) object->SetActive(false);
    }
}

void SwitcherFase::FadeControls(bool shown) {
    // The keyboard's screen steps aside for the building controls as the touch controls do.
    if (!_mobileCanvas) return;
    if (shown) {
        ExtentionsCanvases::EnableGroup(_mobileCanvas);
    } else {
        ExtentionsCanvases::DisableGroup(_mobileCanvas);
    }
}

}  // namespace sandlark::arcade_modes::pixel_action
