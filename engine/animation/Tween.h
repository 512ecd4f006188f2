#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {

class SceneObject;
class TweenNode;

enum class LoopType { Restart, Yoyo };

/// The handle of a value that changes over time. Every call is harmless when it is empty or has ended, and may be
/// made from the tween's own callbacks. Make the settings before its first update.
///
/// A tween reads its start value when its delay is over. At that moment it supersedes every earlier tween of the
/// same value, running or waiting: those are killed where they stand, so their `OnComplete` never runs and their
/// `OnEnd` runs at once. In a sequence only the superseded step falls silent; the rest, callbacks included, goes on.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// Whether it was ever given a tween; that stays so after the tween has ended.
    explicit operator bool() const { return _node || _node.IsDead(); }

    /// `OutQuad` unless set. The steps of a sequence have their own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `Endless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// False makes it follow the time scale.
    Tween SetRealTime(bool realTime) const;
    /// Registers it for `Tweens::Complete` and `Tweens::Kill`, and ends it with that target too.
    Tween SetTarget(Ref<const Tracked> target) const;
    /// Runs once it has reached its end value, by itself or by `Complete`.
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs once, whether it was completed, killed or superseded, but not when its owner or target is gone.
    Tween OnEnd(std::function<void()> callback) const;

    /// Until it has ended; one of 0 s ends at the next update.
    bool IsActive() const;
    /// Active, and not a step of a sequence.
    bool IsPlaying() const;
    /// Jumps to the end, with the callbacks on the way. An endless loop ends with the pass that it is in.
    void Complete() const;
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;
    friend class TweenSystem;

    Ref<TweenNode> _node;
};

/// A tween made of others, which must be new, fully set up and not endless. It plays them on its own clock, and
/// ends when the owner of any of them is gone.
class Sequence : public Tween {
public:
    /// After all that it holds so far.
    Sequence Append(Tween step) const;
    /// Starting together with what was last appended.
    Sequence Join(Tween step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

/// Starts tweens, and finds those that run. A tween ends, without a callback, when its owner is gone.
struct Tweens {
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    /// `owner` and `name`, a literal such as "alpha", say which value it is.
    static Tween To(Ref<const Tracked> owner, std::string_view name, Getter<float> get, Setter<float> set, float end,
                    float duration);
    static Tween To(Ref<const Tracked> owner, std::string_view name, Getter<Vec2> get, Setter<Vec2> set, Vec2 end,
                    float duration);
    static Tween To(Ref<const Tracked> owner, std::string_view name, Getter<Color> get, Setter<Color> set, Color end,
                    float duration);
    static Sequence NewSequence(Ref<const Tracked> owner);

    // The object is the owner and the target of these. Their values are "position", "rotation" and "scale";
    // a move along x and one along y leave each other alone.
    static Tween Move(Ref<SceneObject> object, Vec2 end, float duration);
    static Tween MoveX(Ref<SceneObject> object, float end, float duration);
    static Tween MoveY(Ref<SceneObject> object, float end, float duration);
    static Tween LocalMove(Ref<SceneObject> object, Vec2 end, float duration);
    static Tween LocalMoveX(Ref<SceneObject> object, float end, float duration);
    static Tween LocalMoveY(Ref<SceneObject> object, float end, float duration);
    /// A move with `jumps` hops, at least one, each `height` above the straight line. Linear unless set.
    static Tween Jump(Ref<SceneObject> object, Vec2 end, float height, int jumps, float duration);
    static Tween LocalJump(Ref<SceneObject> object, Vec2 end, float height, int jumps, float duration);
    /// By the shortest way.
    static Tween Rotate(Ref<SceneObject> object, float degrees, float duration);
    static Tween LocalRotate(Ref<SceneObject> object, float degrees, float duration);
    static Tween Scale(Ref<SceneObject> object, Vec2 end, float duration);
    /// Swells by `punch` and settles back. When superseded it puts the scale back at once.
    static Tween PunchScale(Ref<SceneObject> object, Vec2 punch, float duration);

    /// Supersedes every tween of that value. Call it before setting the value at once, so that the new value stays.
    static void Supersede(Ref<const Tracked> owner, std::string_view name);
    /// Completes those registered under the target, but for endless loops.
    static void Complete(Ref<const Tracked> target);
    static void Kill(Ref<const Tracked> target, bool complete = false);
    /// Skips endless loops, and what the callbacks start.
    static void CompleteAll();

    /// For tweens made from now on; true at first.
    static void SetRealTimeByDefault(bool realTime);
    /// How many are playing.
    static size_t Count();
};

}  // namespace sandlark
