/*
 * Runs coroutines on behalf of components. `Start` runs one up to its first wait, `Resume`
 * advances those that are due at a given moment, and `Sweep` frees those that have ended.
 * `RunningRoutine::current` is the innermost frame, and each promise links to its caller, so
 * awaiting a `Routine` moves `current` inwards and finishing one moves it back out.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark {

struct RunningRoutine : Tracked {
    // Sixty frames must make a second although 1/60 is rounded.
    static constexpr double Tolerance = 1e-5;

    RunningRoutine(Component& host, Routine routine, Routine::Frame frame)
        : host(host), hostDeactivations(host.Object().Deactivations()), routine(std::move(routine)), current(frame) {}

    bool IsAlive() const {
        // Comparing counts also catches a host that was deactivated and activated again between
        // two checks.
        if (ended || !host || host->Object().Deactivations() != hostDeactivations) return false;
        // The whole chain counts: if the owner of any awaiting caller is gone, the inner parts end
        // too.
        for (Routine::Frame frame = current; frame; frame = frame.promise().caller) {
            if (frame.promise().owner.IsDead()) return false;
        }
        return true;
    }

    void Suspend(Wait next) {
        wait = next;
        waiting = true;
        waitFrame = Time::Frame();
        // `Seconds(1)` begun at time 2 is due from 2.99999. A `Frame` wait adds no seconds, so its
        // wake time has already passed and only the frame check in `IsDue` holds it back.
        wakeTime = (next.what == Wait::For::Seconds ? Time::Now() : Time::RealNow()) + next.seconds - Tolerance;
    }

    bool IsDue(RoutineRunner::Moment moment) const {
        using Moment = RoutineRunner::Moment;
        if (wait.what == Wait::For::FixedStep) return moment == Moment::FixedStep;
        if (wait.what == Wait::For::EndOfFrame) return moment == Moment::EndOfFrame;
        // A wait begun in this frame is not over in it, however short.
        if (moment != Moment::Frame || waitFrame == Time::Frame()) return false;
        if (wait.what == Wait::For::Routine) return !wait.other.IsRunning();
        return (wait.what == Wait::For::Seconds ? Time::Now() : Time::RealNow()) >= wakeTime;
    }

    /// Runs up to the next wait, stepping into and out of the routines that are awaited as parts.
    void Advance() {
        // Only `Suspend` sets `waiting`. Awaiting another `Routine` just changes `current`, so the
        // loop goes straight on with the callee, and with the caller once the callee is done.
        for (waiting = false; !waiting && IsAlive();) {
            const Routine::Frame frame = current;
            frame.resume();
            if (!frame.done()) continue;
            current = frame.promise().caller;
            ended |= !current;
            // An inner routine's error is rethrown in its caller by `await_resume`; only one that
            // leaves the outermost routine is logged.
            if (const std::exception_ptr error = frame.promise().error; error && !current) {
                Guarded("a routine of " + host->Object().Path(), [&] { std::rethrow_exception(error); });
            }
        }
    }

    Ref<Component> host;
    uint32_t hostDeactivations;
    Routine routine;
    Routine::Frame current;
    Wait wait = NextFrame();
    int64_t waitFrame = 0;
    double wakeTime = 0;
    bool waiting = false;
    bool ended = false;
};

bool Coroutine::IsRunning() const {
    return _routine && _routine->IsAlive();
}

void Coroutine::Stop() const {
    // Only a mark: the frame stays until `Sweep`, so a routine can stop itself while it runs.
    if (_routine) _routine->ended = true;
}

void Routine::WaitAwaiter::await_suspend(Frame frame) const {
    frame.promise().running->Suspend(wait);
}

void Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().caller = caller;
    callee.promise().running = caller.promise().running;
    caller.promise().running->current = callee;
}

void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

Coroutine RoutineRunner::Start(Component& host, Routine routine) {
    if (!host.Object().IsActive()) return {};
    // Taken before the move, which empties `routine`.
    const Routine::Frame frame = routine._frame;
    RunningRoutine& running = *_routines.emplace_back(new RunningRoutine(host, std::move(routine), frame));
    // Must be set before `Advance`, since the awaiters reach the running routine through it.
    frame.promise().running = &running;
    running.Advance();

    Coroutine handle;
    handle._routine = running;
    return handle;
}

void RoutineRunner::Resume(Moment moment) {
    // Routines started meanwhile have already run to their first wait and are left for a later
    // call. The index stays valid when they make the vector grow.
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        if (_routines[index]->IsDue(moment)) _routines[index]->Advance();
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace sandlark
