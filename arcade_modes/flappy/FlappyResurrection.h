#pragma once

#include "engine/scene/Event.h"

namespace sandlark::core {
class IFlappyInput;
}

namespace sandlark::arcade_modes::flappy {

class IFlappyDestructableSystem;
class ObstacleGenerator;

/// The continue: the dead ragdoll goes back to its start, the pipes turn harmless, the tap hint shows, and the next
/// tap starts the gates again.
class FlappyResurrection final : public Tracked {
public:
    void Construct(Ref<ObstacleGenerator> obstacleGenerator, Ref<core::IFlappyInput> input,
                   Ref<IFlappyDestructableSystem> flappyDestructableSystem, Action openTutorial);
    void Resurrect();
    /// The tap that resumes the run.
    void ResumePassing();
    void Dispose();

private:
    Ref<ObstacleGenerator> _obstacleGenerator;
    Ref<core::IFlappyInput> _input;
    Ref<IFlappyDestructableSystem> _flappyDestructableSystem;
    Action _openTutorial;
    bool _needUnsubscribe = false;
};

}  // namespace sandlark::arcade_modes::flappy
