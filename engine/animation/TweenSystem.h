#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/System.h"

namespace sandlark {

/// Says which value a tween writes.
struct TweenedValue {
    enum Axes { X = 1, Y = 2, All = X | Y };

    Ref<const Tracked> owner;
    /// Empty for a tween that writes none.
    std::string_view name;
    Axes axes = All;

    bool Overlaps(const TweenedValue& other) const {
        return !name.empty() && owner == other.owner && name == other.name && (axes & other.axes);
    }
};

/// What a `Tween` is the handle of: the change of one value, or a sequence of steps.
class TweenNode : public Tracked {
public:
    /// Writes the value for a part of the way, 0 to 1.
    using Show = std::function<void(float)>;

    TweenedValue value;
    /// Reads the start value. Empty in a sequence or a callback.
    std::function<Show()> start;
    /// Of one pass.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = true;
    /// Whether being superseded first takes it to its end.
    bool settles = false;
    Ref<const Tracked> target;
    std::function<void()> onComplete;
    std::function<void()> onEnd;

    bool IsActive() const { return !_ended && value.owner && !target.IsDead(); }
    bool IsPlaying() const { return !_sequence && IsActive(); }
    void AddStep(TweenNode& step, bool join);
    void Complete();
    void Kill();

private:
    friend class TweenSystem;

    static constexpr double NotStarted = -1;

    /// With its delay and its loops.
    double TotalTime() const;
    double TimeAfterThisFrame() const;
    uint64_t Order() const { return _sequence ? _sequence->Order() : _order; }
    bool HasLostOwner() const;

    void Begin();
    void Seek(double time);
    void SeekPass(int pass, double position);
    void SeekSteps(double position);
    void Supersede();
    void End(bool completed);
    void Discard();

    Show _show;
    uint64_t _order = 0;
    /// Since it was started, delay included.
    double _time = NotStarted;
    int _pass = 0;
    bool _silent = false;
    bool _ended = false;

    std::vector<TweenNode*> _steps;
    double _lastAppendedAt = 0;
    /// For a step: what holds it, and when it starts in there.
    TweenNode* _sequence = nullptr;
    double _startsAt = 0;
};

/// Owns the tweens and advances them. One that has ended is freed only after the update, so callbacks can do anything.
class TweenSystem final : public System {
public:
    template <class Handle = Tween>
    static Handle HandleOf(TweenNode& node) {
        Handle handle;
        handle._node = node;
        return handle;
    }

    TweenNode& Add(TweenedValue value, float duration);
    /// Ends the tweens of that value that were made before the one of that order.
    void Supersede(const TweenedValue& value, uint64_t before = UINT64_MAX);
    /// Leaves out those that the visits start.
    void ForEachPlaying(const std::function<void(TweenNode&)>& visit);

    void Animate() override;
    void SceneUnloaded() override { Sweep(); }

    bool realTimeByDefault = true;

private:
    void Sweep();

    std::vector<std::unique_ptr<TweenNode>> _nodes;
    uint64_t _made = 0;
};

}  // namespace sandlark
