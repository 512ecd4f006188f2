#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class VirtualCamera;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class CameraFollower;
class InputSelector;
class PixelCharacterInputMobil;
class PixelKeyboardInput;
class PlaytimeMetric;

/// Switches the phase between playing the character (as it opens) and building, at the press of its button. A hand
/// points at the button until it has been pressed once, in this visit or any before.
class SwitcherFase final : public Component {
public:
    static constexpr const char* TouchTutorKey = "IsTuchTutor";
    /// Seconds before the building controls go, once the character is back; a switch back within them keeps them.
    static constexpr float HideDelay = 0.4f;
    static constexpr float CharacterViewSize = 3.5f;

    void Describe(Fields& fields) override;

    void CheckFace();
    void FaseBuilding();
    void FaseCharacter();
    bool IsCharacter() const { return _isCharacter; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine HideBuilding();
    void FadeControls(bool shown);

    Ref<PlaytimeMetric> _metrica;
    Ref<CameraFollower> _cameraFollow;
    Ref<SceneObject> _inputBuilding;
    Ref<PixelKeyboardInput> _characterController;
    Ref<VirtualCamera> _virtualCamera;
    Ref<InputSelector> _inputSelector;
    Ref<CanvasGroup> _mobileCanvas;
    Ref<PixelCharacterInputMobil> _pixelCharacterInputMobil;
    Ref<SceneObject> _hand;
    std::vector<Ref<SceneObject>> _disableObjects;
    /// Objects that building hides at once, as the wallet that would lie over its side-bar.
    std::vector<Ref<SceneObject>> _characterObjects;
    bool _isCharacter = true;

    int _isTuchTutor = 0;
    Coroutine _hiding;
};

}  // namespace sandlark::arcade_modes::pixel_action
