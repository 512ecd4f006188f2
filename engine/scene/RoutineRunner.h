#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace sandlark {

class Component;

/// Resumes the routines whose waits are over.
class RoutineRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    RoutineRunner();
    ~RoutineRunner();

    Coroutine Start(Component& host, Routine routine);
    void Resume(Moment moment);
    /// Frees the routines that have ended.
    void Sweep();
    size_t Count() const { return _routines.size(); }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

}  // namespace sandlark
