/*
 * Raises `Pressed` when a finger takes hold and `Released` when it is let go.
 */
#include "engine/ui/HoldButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"

namespace sandlark {

void HoldButton::Follow() {
    const bool wasHeld = IsHeld();
    if (FollowFinger() && !wasHeld) Pressed.Raise();
}

void HoldButton::LetGo() {
    // Disabling calls this too, and must raise nothing when no finger holds it.
    if (!IsHeld()) return;
    FingerControl::LetGo();
    Released.Raise();
}

void HoldButton::OnUpdate() {
    if (Image* image = ExactComponent<Image>(Object())) EaseButtonLook(*image, Interactable(), IsHeld(), IsHeld());
}

}  // namespace sandlark
