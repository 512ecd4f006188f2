/*
 * Runs the nodes behind the tweens. Each frame first begins those whose delay is over, which
 * supersedes earlier tweens of the same value, then seeks every playing node to its new time and
 * finally sweeps out the ended ones. A sequence is a node that seeks its steps on its own clock,
 * so only nodes outside a sequence are driven directly. Callbacks may start or end tweens at any
 * point, so nodes are erased only in the sweep and state is tested again after each callback.
 */
#include "engine/animation/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

// Keeps rounding from costing a tween one more frame.
constexpr double Tolerance = 1e-5;

// By value, because a callback may replace itself.
void RunCallback(std::function<void()> callback) {
    if (callback) Guarded("a tween's callback", callback);
}

// An error in a getter or setter ends that tween alone.
template <class Call>
void Drive(TweenNode& node, Call&& call) {
    // Only playing nodes are driven here, so an error in a step ends its whole sequence. Kill
    // still runs `onEnd`.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, "a tween");
        node.Kill();
    }
}

}  // namespace

void TweenNode::AddStep(TweenNode& step, bool join) {
    if (!step.IsPlaying() || step._time != NotStarted || step.loops == Tween::Endless || &step == this) {
        throw ArgumentError("step");
    }
    // After an append of 1 s and a join of 2 s, both start at 0 and the length is 2, so the next
    // append starts at 2.
    if (!join) _lastAppendedAt = duration;
    step._sequence = this;
    step._startsAt = _lastAppendedAt;
    // The step's delay, length and loops are read once, here; changing them later would not move
    // what follows.
    duration = std::max(duration, step._startsAt + step.TotalTime());
    _steps.push_back(&step);
}

void TweenNode::Complete() {
    if (!IsPlaying()) return;
    // Makes the total time finite: in pass 2, counted from 0, the loops become 3 and the tween
    // ends with that pass.
    if (loops == Tween::Endless) loops = _pass + 1;
    Drive(*this, [&] { Seek(TotalTime()); });
}

void TweenNode::Kill() {
    if (_sequence) {
        // A step keeps its place in the timing of its sequence and merely stops showing values.
        _silent = true;
    } else {
        End(false);
    }
}

double TweenNode::TotalTime() const {
    // The delay counts once, not per pass: 0.5 s and 3 loops of 2 s make 6.5 s.
    return loops == Tween::Endless ? INFINITY : delay + duration * loops;
}

double TweenNode::TimeAfterThisFrame() const {
    const double time = std::max(_time, 0.0) + (realTime ? Time::RealDelta() : Time::Delta());
    return time + Tolerance < TotalTime() ? time : TotalTime();
}

bool TweenNode::HasLostOwner() const {
    // A target that was never set is not dead, so it does not end the tween.
    return !value.owner || target.IsDead() || std::ranges::any_of(_steps, &TweenNode::HasLostOwner);
}

void TweenNode::Begin() {
    if (!start || _show || _silent) return;
    // Has to come before start(), since a superseded tween may put its value back and the start
    // value must be read after that.
    SystemOf<TweenSystem>().Supersede(value, Order());
    // The `onEnd` of a superseded tween may have killed this one.
    if (IsActive()) _show = start();
}

// `NotStarted` rewinds it; only the steps of a looping sequence ever go backwards.
void TweenNode::Seek(double time) {
    if (HasLostOwner()) return Discard();
    const double before = std::exchange(_time, time);
    if (time < delay) {
        // Going back past the delay shows the very start again.
        if (before >= delay) SeekPass(_pass = 0, NotStarted);
        return;
    }
    Begin();

    const bool isOver = time >= TotalTime();
    // With a delay of 1 and a length of 2, time 6 lies in pass 2 at position 1. A length of 0 must
    // not be divided by.
    const int pass = isOver ? loops - 1 : duration > 0 ? static_cast<int>((time - delay) / duration) : 0;
    if (pass > _pass && !_steps.empty()) {
        // Finishes the old pass so that its remaining steps and callbacks run, then moves the
        // steps to where the new pass starts.
        SeekPass(_pass, duration);
        // A callback may have completed it meanwhile.
        if (_time != time) return;
        const bool turnsRound = loopType == LoopType::Yoyo && pass % 2 == 1;
        SeekSteps(turnsRound ? duration : NotStarted);
    }
    _pass = pass;
    SeekPass(pass, isOver ? duration : time - delay - pass * duration);

    if (!isOver) return;
    // A step is not ended, because a looping sequence may play it again; it only reports
    // completion, and only on the way forwards.
    if (!_sequence) return End(true);
    if (before < time && !_ended) RunCallback(onComplete);
}

void TweenNode::SeekPass(int pass, double position) {
    if (_ended || _silent) return;
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    if (_show) {
        // A length of 0 falls through to 1, so such a tween shows its end value at once.
        const float progress = position < 0 ? 0 : position < duration ? static_cast<float>(position / duration) : 1;
        _show(Eased(ease, backwards ? 1 - progress : progress));
    } else {
        SeekSteps(backwards ? duration - position : position);
    }
}

void TweenNode::SeekSteps(double position) {
    // Turns a position in the sequence into the step's own time. For a step of 2 s that starts at
    // 1, position 0.5 gives NotStarted, 1.5 gives 0.5 and 4 gives 2.
    const auto timeOf = [position](const TweenNode& step) {
        if (position < step._startsAt) return NotStarted;
        return position < step._startsAt + step.TotalTime() ? position - step._startsAt : step.TotalTime();
    };
    // Last to first when going back, so that a value is left as its first step found it.
    for (size_t index = _steps.size(); index-- > 0 && !_ended;) {
        if (TweenNode& step = *_steps[index]; timeOf(step) < step._time) step.Seek(timeOf(step));
    }
    for (size_t index = 0; index < _steps.size() && !_ended; ++index) {
        if (TweenNode& step = *_steps[index]; timeOf(step) > step._time) step.Seek(timeOf(step));
    }
}

void TweenNode::Supersede() {
    // A step that has already played out is left alone, as its value may belong to a later one by
    // now.
    if (settles && _show && !_silent && _time < TotalTime()) _show(1);
    Kill();
}

void TweenNode::End(bool completed) {
    if (!IsActive()) return;
    // Marked as ended before the callbacks, so that a Kill or Complete from inside them does
    // nothing.
    Discard();
    if (completed) RunCallback(onComplete);
    RunCallback(onEnd);
}

void TweenNode::Discard() {
    _ended = true;
    for (TweenNode* step : _steps) step->Discard();
}

TweenNode& TweenSystem::Add(TweenedValue value, float duration) {
    Require(value.owner, "owner");
    // Each node has its own allocation, so references to it stay valid while the list grows.
    TweenNode& node = *_nodes.emplace_back(new TweenNode);
    node.value = value;
    node.duration = duration > 0 ? duration : 0;
    node.realTime = realTimeByDefault;
    node._order = ++_made;
    return node;
}

void TweenSystem::Supersede(const TweenedValue& value, uint64_t before) {
    // The count is fixed before the loop, so tweens that an `onEnd` adds are not visited, and
    // indices survive the list's growth.
    for (size_t index = 0, count = _nodes.size(); index < count; ++index) {
        TweenNode& node = *_nodes[index];
        if (node.value.Overlaps(value) && node.IsActive() && node.Order() < before) node.Supersede();
    }
}

void TweenSystem::ForEachPlaying(const std::function<void(TweenNode&)>& visit) {
    for (size_t index = 0, count = _nodes.size(); index < count; ++index) {
        if (_nodes[index]->IsPlaying()) visit(*_nodes[index]);
    }
}

void TweenSystem::Animate() {
    // First, so that a tween cannot complete in the very frame in which it is superseded.
    ForEachPlaying([](TweenNode& node) {
        // Begin does nothing for a tween that already shows its value, and a sequence has no start
        // function, so its steps begin in the second round.
        if (node.TimeAfterThisFrame() >= node.delay) Drive(node, [&] { node.Begin(); });
    });
    ForEachPlaying([](TweenNode& node) { Drive(node, [&] { node.Seek(node.TimeAfterThisFrame()); }); });
    Sweep();
}

void TweenSystem::Sweep() {
    for (const auto& node : _nodes) {
        // Steps are left to their sequence, which counts as lost when any of them is. Both then go
        // in the same erase, and no sequence keeps a pointer to an erased step.
        if (!node->_sequence && node->HasLostOwner()) node->Discard();
    }
    std::erase_if(_nodes, [](const auto& node) { return node->_ended; });
}

}  // namespace sandlark
