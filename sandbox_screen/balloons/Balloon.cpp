/*
 * Runs one balloon from its creation to its end. Create hooks up the button and starts a steady
 * rise; reaching the height destroys the balloon silently, while a tap also tells the owner and
 * leaves an effect behind.
 */
#include "sandbox_screen/balloons/Balloon.h"

#include "core/analytics/AnalyticEvents.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace sandlark::sandbox_screen {

using namespace core;

void Balloon::Describe(Fields& fields) {
    FIELDS(_balloonImage, _tapParticle);
}

void Balloon::Create(float moveHeight, float moveTime, const Sprite& balloonSprite, TapCallback onTapCallback) {
    _onTapCallback = Require(std::move(onTapCallback), "onTapCallback");
    _button = Object().GetComponent<Button>();
    _button->Clicked.Add(this, &Balloon::Pop);
    _balloonImage->SetSprite(balloonSprite);
    StartMovement(moveHeight, moveTime);
}

void Balloon::StartMovement(float moveHeight, float moveTime) {
    // Within its container, which stays on the screen while the camera follows something.
    const float height = Object().Parent()->ToLocal({0, moveHeight}).y;
    _moveTween =
        Tweens::LocalMoveY(Object(), height, moveTime).SetEase(Ease::Linear).OnComplete([this] { DestroyBalloon(); });
}

void Balloon::DestroyBalloon() {
    // The tween's completion handler holds this balloon, so the tween is stopped before the object
    // goes.
    _moveTween.Kill();
    Destroy(Object());
}

void Balloon::Pop() {
    AnalyticEvents::OnBalloonPooped();
    _button->Clicked.Remove(this);
    _onTapCallback(this);
    // Parented to the container rather than the balloon, so the effect is not destroyed along with
    // it.
    Instantiate(_tapParticle, Object().Position(), 0, Object().Parent());
    DestroyBalloon();
}

}  // namespace sandlark::sandbox_screen
