#pragma once

#include <span>
#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Fields;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {
class IFlappyInput;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::flappy {

class ObstacleGenerator;

/// The taps of the run: the first frees the ragdoll and starts the gates, and each one kicks its main body upwards
/// and draws it back towards x = 0.
class RagdollMovement final : public Tracked {
public:
    /// The share of the way back to x = 0 that a tap takes.
    static constexpr float Smooth = 0.2f;

    void Describe(Fields& fields);

    void Construct(Ref<ObstacleGenerator> obstacleGenerator, Ref<core::IFlappyInput> input,
                   std::span<const Ref<RigidBody>> allBodies, Ref<core::ISoundMaster> soundMaster);
    /// The first tap.
    void OnReady();
    void OnClicked();
    /// Stops the fall, pulls the main body back and pushes it up.
    void Jump();
    /// Lets go of the taps.
    void OnFinished(bool canJump);
    /// Holds the main body still and waits for a first tap again.
    void ReturnStartingPosition();
    void Dispose();

    /// From the first tap until its death.
    bool IsFlying() const { return _canJump && _needUnsubscribeOnClicked; }

private:
    void SubscribeOnReady();

    /// In the units of a force that acts for one physics step.
    float _tapForce = 100;
    Ref<RigidBody> _rigidbody;

    Ref<ObstacleGenerator> _obstacleGenerator;
    Ref<core::IFlappyInput> _input;
    std::vector<Ref<RigidBody>> _allBodies;
    Ref<core::ISoundMaster> _soundMaster;
    bool _canJump = true;
    bool _needUnsubscribeOnReady = false;
    bool _needUnsubscribeOnClicked = false;
    /// The owners of the two subscriptions, so that each can end alone.
    Tracked _onReadyHandler;
    Tracked _onClickedHandler;
};

}  // namespace sandlark::arcade_modes::flappy
