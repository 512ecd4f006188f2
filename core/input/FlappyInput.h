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

/// Raises `Clicked` in a frame in which the left button, a finger or Space goes down.
class FlappyInput final : public Component, public IFlappyInput {
private:
    void OnUpdate() override;
};

}  // namespace sandlark::core
