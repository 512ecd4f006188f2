/*
 * Builds tweens and controls them through handles. Each factory adds a node to the tween system;
 * those that change a value give it a start function, which reads the current value when the tween
 * begins and returns the function that shows a given moment. Settings and control calls go through
 * the handle's reference and do nothing when it is empty. Sequences take other nodes as steps, and
 * their pauses and callbacks are steps too, made of nodes that show no value.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/animation/TweenSystem.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {
namespace {

using Show = TweenNode::Show;

/// One of an object's values.
template <class T>
struct Property {
    std::string_view name;
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vec2> WorldPosition{"position", &SceneObject::Position, &SceneObject::SetPosition};
// Shares its name with the world position, because both write the same placement and a tween of
// one has to supersede an earlier tween of the other. The rotations do the same.
constexpr Property<Vec2> LocalPosition{"position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<float> WorldRotation{"rotation", &SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<float> LocalRotation{"rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
constexpr Property<Vec2> LocalScale{"scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale};

TweenSystem& TheSystem() {
    return SystemOf<TweenSystem>();
}

template <class T>
T Blend(T from, T to, float t) {
    // Interpolation can be off by a rounding error at the end, so the end value is returned as it
    // is.
    return t == 1 ? to : Lerp(from, to, t);
}

template <class T>
Tween ValueTween(TweenedValue value, Tweens::Getter<T> get, Tweens::Setter<T> set, T end, float duration) {
    TweenNode& node = TheSystem().Add(value, duration);
    // Two stages: the outer function runs when the tween begins, and only then does the inner one
    // capture the start value. Reading it here would miss changes made during the delay.
    node.start = [=]() -> Show { return [=, from = get()](float t) { set(Blend(from, end, t)); }; };
    return TweenSystem::HandleOf(node);
}

/// `path(from, t)` gives the property's value on the way.
template <class T, class Path>
TweenNode& ObjectNode(Ref<SceneObject> object, Property<T> property, float duration, Path path) {
    // The property's name becomes part of the value's identity, by which later tweens find and
    // supersede this one.
    TweenNode& node = TheSystem().Add({Require(object, "object"), property.name}, duration);
    // Lets Tweens::Complete and Tweens::Kill find the tween by its object without a call to
    // SetTarget.
    node.target = object;
    node.start = [=]() -> Show {
        return [=, from = (*object.*property.get)()](float t) { (*object.*property.set)(path(from, t)); };
    };
    return node;
}

Tween Straight(Ref<SceneObject> object, Property<Vec2> property, Vec2 end, float duration) {
    return TweenSystem::HandleOf(
        ObjectNode(object, property, duration, [end](Vec2 from, float t) { return Blend(from, end, t); }));
}

Tween AlongAxis(Ref<SceneObject> object, Property<Vec2> property, float Vec2::*axis, float end, float duration) {
    TweenNode& node = ObjectNode(object, property, duration, [=](Vec2 from, float t) {
        // Reads the position anew at each step and replaces one axis, so a tween or other code
        // that moves the other axis at the same time is not overwritten.
        Vec2 position = (*object.*property.get)();
        position.*axis = Blend(from.*axis, end, t);
        return position;
    });
    // Narrows the value to one axis. This is early enough, since overlaps are only looked for when
    // a tween begins.
    node.value.axes = axis == &Vec2::x ? TweenedValue::X : TweenedValue::Y;
    return TweenSystem::HandleOf(node);
}

Tween Hops(Ref<SceneObject> object, Property<Vec2> property, Vec2 end, float height, int jumps, float duration) {
    TweenNode& node = ObjectNode(object, property, duration, [=](Vec2 from, float t) {
        // The fraction of the current hop. With 3 jumps and t = 0.5 the product is 1.5, so hop is
        // 0.5 and the arc 4 * 0.5 * 0.5 = 1 times the height. At t = 1 the remainder is 0, which
        // lands exactly on the end. Clamping keeps eases that swing past the ends from starting
        // another hop.
        const float hop = std::fmod(Clamp01(t) * static_cast<float>(std::max(jumps, 1)), 1.f);
        return Blend(from, end, t) + Vec2{0, height * 4 * hop * (1 - hop)};
    });
    // The default ease would make the hops slower and slower towards the end.
    return TweenSystem::HandleOf(node).SetEase(Ease::Linear);
}

Tween Turn(Ref<SceneObject> object, Property<float> property, float end, float duration) {
    return TweenSystem::HandleOf(ObjectNode(object, property, duration, [end](float from, float t) {
        // Turning from 350 to 10 adds 20 degrees and passes 360 halfway. The last step writes 10
        // itself, not the equivalent 370.
        return t == 1 ? end : from + DeltaAngle(from, end) * t;
    }));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (_node) _node->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay or NaN fails the comparison and becomes 0.
    if (_node) _node->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_node) {
        // Any negative count means endless, and 0 is raised to a single pass.
        _node->loops = count < 0 ? Endless : std::max(count, 1);
        _node->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (_node) _node->realTime = realTime;
    return *this;
}

Tween Tween::SetTarget(Ref<const Tracked> target) const {
    if (_node) _node->target = target;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_node) _node->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnEnd(std::function<void()> callback) const {
    if (_node) _node->onEnd = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _node && _node->IsActive();
}

bool Tween::IsPlaying() const {
    return _node && _node->IsPlaying();
}

void Tween::Complete() const {
    if (_node) _node->Complete();
}

void Tween::Kill(bool complete) const {
    // Completing comes first, because an ended tween can no longer be completed. The Kill after it
    // then finds nothing left to do, except for a step of a sequence, which Complete passes over
    // and Kill silences.
    if (complete) Complete();
    if (_node) _node->Kill();
}

Sequence Sequence::Append(Tween step) const {
    if (IsActive()) _node->AddStep(*step._node, false);
    return *this;
}

Sequence Sequence::Join(Tween step) const {
    if (IsActive()) _node->AddStep(*step._node, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A node without a start function shows nothing and only takes up time. The sequence's owner
    // serves as its owner, so it adds no new reason to end.
    return IsActive() ? Append(TweenSystem::HandleOf(TheSystem().Add({_node->value.owner}, seconds))) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // An empty sequence lasts 0 s, so it completes as soon as the clock reaches it going forwards,
    // and again in each later pass of a sequence that restarts.
    return IsActive() ? Append(Tweens::NewSequence(_node->value.owner).OnComplete(std::move(callback))) : *this;
}

Tween Tweens::To(Ref<const Tracked> owner, std::string_view name, Getter<float> get, Setter<float> set, float end,
                 float duration) {
    return ValueTween({owner, name}, std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(Ref<const Tracked> owner, std::string_view name, Getter<Vec2> get, Setter<Vec2> set, Vec2 end,
                 float duration) {
    return ValueTween({owner, name}, std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(Ref<const Tracked> owner, std::string_view name, Getter<Color> get, Setter<Color> set, Color end,
                 float duration) {
    return ValueTween({owner, name}, std::move(get), std::move(set), end, duration);
}

Sequence Tweens::NewSequence(Ref<const Tracked> owner) {
    // Begins with no length; each step added extends it as needed.
    return TweenSystem::HandleOf<Sequence>(TheSystem().Add({owner}, 0));
}

Tween Tweens::Move(Ref<SceneObject> object, Vec2 end, float duration) {
    return Straight(object, WorldPosition, end, duration);
}

Tween Tweens::MoveX(Ref<SceneObject> object, float end, float duration) {
    return AlongAxis(object, WorldPosition, &Vec2::x, end, duration);
}

Tween Tweens::MoveY(Ref<SceneObject> object, float end, float duration) {
    return AlongAxis(object, WorldPosition, &Vec2::y, end, duration);
}

Tween Tweens::LocalMove(Ref<SceneObject> object, Vec2 end, float duration) {
    return Straight(object, LocalPosition, end, duration);
}

Tween Tweens::LocalMoveX(Ref<SceneObject> object, float end, float duration) {
    return AlongAxis(object, LocalPosition, &Vec2::x, end, duration);
}

Tween Tweens::LocalMoveY(Ref<SceneObject> object, float end, float duration) {
    return AlongAxis(object, LocalPosition, &Vec2::y, end, duration);
}

Tween Tweens::Jump(Ref<SceneObject> object, Vec2 end, float height, int jumps, float duration) {
    return Hops(object, WorldPosition, end, height, jumps, duration);
}

Tween Tweens::LocalJump(Ref<SceneObject> object, Vec2 end, float height, int jumps, float duration) {
    return Hops(object, LocalPosition, end, height, jumps, duration);
}

Tween Tweens::Rotate(Ref<SceneObject> object, float degrees, float duration) {
    return Turn(object, WorldRotation, degrees, duration);
}

Tween Tweens::LocalRotate(Ref<SceneObject> object, float degrees, float duration) {
    return Turn(object, LocalRotation, degrees, duration);
}

Tween Tweens::Scale(Ref<SceneObject> object, Vec2 end, float duration) {
    return Straight(object, LocalScale, end, duration);
}

Tween Tweens::PunchScale(Ref<SceneObject> object, Vec2 punch, float duration) {
    TweenNode& node = ObjectNode(object, LocalScale, duration, [punch](Vec2 from, float t) {
        // With a punch of 0.2 a scale of 1 reaches 1.2 at t = 0.5. The sine of Pi is not exactly 0
        // in floating point, so the end returns the start value itself.
        return t == 1 ? from : from + punch * std::sin(t * Pi);
    });
    // Makes a superseded punch restore its start scale before the next tween reads it; otherwise
    // repeated punches would build on a swollen scale.
    node.settles = true;
    return TweenSystem::HandleOf(node);
}

void Tweens::Supersede(Ref<const Tracked> owner, std::string_view name) {
    TheSystem().Supersede({owner, name});
}

void Tweens::Complete(Ref<const Tracked> target) {
    TheSystem().ForEachPlaying([&](TweenNode& node) {
        // Without the first test an empty target would match the tweens that have none.
        if (target && node.target == target && node.loops != Tween::Endless) node.Complete();
    });
}

void Tweens::Kill(Ref<const Tracked> target, bool complete) {
    TheSystem().ForEachPlaying([&](TweenNode& node) {
        // Endless loops are included here; with `complete` they finish the pass that they are in.
        if (target && node.target == target) TweenSystem::HandleOf(node).Kill(complete);
    });
}

void Tweens::CompleteAll() {
    TheSystem().ForEachPlaying([](TweenNode& node) {
        if (node.loops != Tween::Endless) node.Complete();
    });
}

void Tweens::SetRealTimeByDefault(bool realTime) {
    TheSystem().realTimeByDefault = realTime;
}

size_t Tweens::Count() {
    size_t count = 0;
    TheSystem().ForEachPlaying([&](TweenNode&) { ++count; });
    return count;
}

}  // namespace sandlark
