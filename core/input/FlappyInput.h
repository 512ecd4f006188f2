#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark::core {

/// The one control of the flappy mode.
class IFlappyInput {
public:
    virtual ~IFlappyInput() = default;

    Event<> Clicked;
};

/// Raises `Clicked` in a frame in which Space, or the left button or a finger away from the interface's controls, goes
/// down: a press on a button of the screen does not also steer the game.
class FlappyInput final : public Component, public IFlappyInput {
private:
    void OnUpdate() override;
};

}  // namespace sandlark::core
