#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/Ref.h"

namespace sandlark {

struct RunningRoutine;

/// The handle of a started routine.
class Coroutine {
public:
    Coroutine() = default;

    /// Whether it was ever given a routine; that stays so after the routine has ended.
    explicit operator bool() const { return _routine || _routine.IsDead(); }
    bool IsRunning() const;
    /// Harmless when it is empty or has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;

    Ref<RunningRoutine> _routine;
};

/// What a routine can `co_await`, besides a `Coroutine` (until it ends; an empty one is a frame) and
/// another `Routine` (which then runs as a part of this one).
struct Wait {
    enum class For { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Routine };

    explicit Wait(For what, double seconds = 0) : what(what), seconds(seconds) {}
    explicit Wait(Coroutine other) : what(other.IsRunning() ? For::Routine : For::Frame), other(other) {}

    For what;
    double seconds = 0;
    Coroutine other;
};

inline Wait NextFrame() {
    return Wait(Wait::For::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::For::EndOfFrame);
}
/// Until the next physics step has been solved.
inline Wait NextFixedStep() {
    return Wait(Wait::For::FixedStep);
}
/// Of game time; at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::For::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::For::RealSeconds, seconds);
}

/// The result type of a function that waits. It does nothing until it is given to `StartCoroutine` or awaited.
/// A member function of a tracked object ends with that object.
///
/// Take parameters by value. g++ 12 miscompiles lambda and aggregate temporaries or `?:` inside `co_await`,
/// and `if (co_await x)`: name such things first. Never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRunner;

    struct WaitAwaiter : std::suspend_always {
        explicit WaitAwaiter(Wait wait) : wait(wait) {}
        void await_suspend(Frame frame) const;

        Wait wait;
    };

    struct CallAwaiter : std::suspend_always {
        explicit CallAwaiter(Frame callee) : callee(callee) {}
        void await_suspend(Frame caller) const;
        void await_resume() const;

        Frame callee;
    };

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    promise_type() = default;

    template <class Self, class... Params>
    explicit promise_type(Self& self, Params&...) {
        if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) owner = &self;
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return WaitAwaiter(wait); }
    WaitAwaiter await_transform(Coroutine other) { return WaitAwaiter(Wait(other)); }
    CallAwaiter await_transform(const Routine& callee) { return CallAwaiter(callee._frame); }

    Ref<const Tracked> owner;
    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;
};

/// Lets a plain object run routines on a scene component. Every component is one.
class ICoroutine {
public:
    virtual ~ICoroutine() = default;

    /// Runs the routine up to its first wait before it returns. The routine ends when the host's object
    /// is deactivated or destroyed; on an inactive host it does not start.
    virtual Coroutine StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(Coroutine handle) = 0;
};

}  // namespace sandlark
