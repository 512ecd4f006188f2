#pragma once

#include "arcade_modes/flappy/FlappyRagdollPresenter.h"
#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "arcade_modes/flappy/PipeObstacle.h"
#include "engine/physics/RigidBody.h"
#include "tools/driver/Driver.h"

namespace sandlark::arcade_modes::flappy {

/// Flies the run as a steady player would: a tap whenever the chest sinks below the middle of the next opening.
class FlappyPilot {
public:
    /// Where it taps: clear of every button.
    static constexpr Vec2 TapPoint{960, 540};
    /// How far below the opening's middle the chest may sink before a tap.
    static constexpr float Slack = 0.4f;

    explicit FlappyPilot(driver::Driver& game) : _game(game) {}

    /// One frame, or the two of a tap.
    void Step() {
        const Ref<RigidBody> chest = Chest();
        if (chest->IsKinematic() ||
            (chest->Position().y < Opening(chest->Position().x) - Slack && chest->Velocity().y < 0)) {
            Tap(_game);
        } else {
            _game.RunFrame();
        }
    }

    static void Tap(driver::Driver& game) {
        game.Down(TapPoint);
        game.Up();
    }

    Ref<RigidBody> Chest() const { return _game.Find("@FlappyRagdollPresenter").front()->GetComponent<RigidBody>(); }

private:
    /// The middle of the opening of the first gate that the chest has not yet left behind.
    float Opening(float x) const {
        const auto generator = _game.Find("@ObstacleGenerator").front()->GetComponent<ObstacleGenerator>();
        for (const Ref<PipeObstacle>& gate : generator->Obstacles()) {
            if (gate->Object().Position().x > x - 0.7f) return gate->Object().Position().y;
        }
        return 0;
    }

    driver::Driver& _game;
};

}  // namespace sandlark::arcade_modes::flappy
