#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class Image;
class Sprite;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// A button that rises until it is popped or reaches its height.
class Balloon final : public Component {
public:
    using TapCallback = std::function<void(Ref<Balloon>)>;

    void Describe(Fields& fields) override;

    void Create(float moveHeight, float moveTime, const Sprite& balloonSprite, TapCallback onTapCallback);
    void StartMovement(float moveHeight, float moveTime);
    void DestroyBalloon();

private:
    void Pop();

    Ref<Image> _balloonImage;
    /// A template that destroys itself when it has played.
    Ref<SceneObject> _tapParticle;

    Ref<Button> _button;
    Tween _moveTween;
    TapCallback _onTapCallback;
};

}  // namespace sandlark::sandbox_screen
