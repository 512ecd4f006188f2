/*
 * Turns the state of the pointer over a button into a look for its image, and a finished press
 * into commands. Each update eases the image toward the look of the present state, and a release
 * that counts as a click runs the bound commands, then raises `Clicked`.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

constexpr Image::Look Hovered{.scale = 1.04f};
constexpr Image::Look Pressed{.brightness = 0.84f, .scale = 0.94f};
/// Faded as well as dimmed, so that a dark button does not pass for one that works.
constexpr Image::Look Locked{.brightness = 0.8f, .opacity = 0.5f};
/// Of brightness and of scale, a second.
constexpr float ChangeRate = 2;

}  // namespace

void EaseButtonLook(Image& image, bool interactable, bool hovered, bool pressed) {
    const Image::Look goal = !interactable ? Locked : !hovered ? Image::Look() : pressed ? Pressed : Hovered;
    const Image::Look now = image.CurrentLook();
    const float step = ChangeRate * Time::RealDelta();
    // Scale moves by 2 a second, the others by 4: a press from rest darkens from 1 to 0.84 in 0.04
    // seconds.
    image.SetLook({MoveTowards(now.brightness, goal.brightness, 2 * step), MoveTowards(now.scale, goal.scale, step),
                   MoveTowards(now.opacity, goal.opacity, 2 * step)});
}

Button::Button() = default;
Button::~Button() = default;

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_onClick, _feedback);
}

void Button::Click() {
    if (!IsUsable()) return;
    for (const Command& command : _onClick) Guarded("a button's command", [&] { command.Run(); });
    Clicked.Raise();
}

void Button::OnDisable() {
    _pressed = false;
    // No update will ease the look back while the button is disabled, so it is reset at once.
    if (Image* image = ExactComponent<Image>(Object())) image->SetLook({});
}

void Button::OnUpdate() {
    Image* image = ExactComponent<Image>(Object());
    if (image && _feedback) EaseButtonLook(*image, Interactable(), _hovered, _pressed);
}

void Button::OnRelease(bool clicked) {
    _pressed = false;
    if (clicked) Click();
}

}  // namespace sandlark
