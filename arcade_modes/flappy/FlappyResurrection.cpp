/*
 * Brings a dead run back in two steps. Resurrect disarms the pipes, resets the ragdoll and opens
 * the hint, then waits for a tap; ResumePassing takes that tap and starts the obstacles.
 */
#include "arcade_modes/flappy/FlappyResurrection.h"

#include "arcade_modes/flappy/FlappyDestructableSystem.h"
#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "core/input/FlappyInput.h"

namespace sandlark::arcade_modes::flappy {

void FlappyResurrection::Construct(Ref<ObstacleGenerator> obstacleGenerator, Ref<core::IFlappyInput> input,
                                   Ref<IFlappyDestructableSystem> flappyDestructableSystem, Action openTutorial) {
    _obstacleGenerator = Require(obstacleGenerator, "obstacleGenerator");
    _flappyDestructableSystem = Require(flappyDestructableSystem, "flappyDestructableSystem");
    _input = Require(input, "input");
    _openTutorial = Require(std::move(openTutorial), "openTutorial");
}

void FlappyResurrection::Resurrect() {
    // The flag mirrors the subscription, so calling this twice before a tap still leaves one
    // handler.
    if (!_needUnsubscribe) _input->Clicked.Add(this, &FlappyResurrection::ResumePassing);
    _needUnsubscribe = true;
    _obstacleGenerator->SetInvisiblePipes();
    _flappyDestructableSystem->ContinueGame();
    _openTutorial();
}

void FlappyResurrection::ResumePassing() {
    // Unsubscribes first, because later taps belong to the flight and must not restart the
    // obstacles.
    _input->Clicked.Remove(this);
    _needUnsubscribe = false;
    _obstacleGenerator->OnStarted();
}

void FlappyResurrection::Dispose() {
    if (_needUnsubscribe && _input) _input->Clicked.Remove(this);
    _needUnsubscribe = false;
}

}  // namespace sandlark::arcade_modes::flappy
