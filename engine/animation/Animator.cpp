/*
 * Plays animation clips as a state machine: once per frame a system advances each live animator,
 * which chooses a state, moves its clock, writes the blended pose and then runs the clip's events.
 * Loading resolves the set's targets and commands into lists that clips address by index, so both
 * lists keep the order of the compiled table. Triggers and bools wait for the next update, while
 * Play switches at once. The current state, its time and the fade are shared by all these steps
 * and are reset together when a state is entered.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

/// What a track can move on an object itself.
struct Property {
    std::string_view name;
    float (*get)(const SceneObject&);
    void (*set)(SceneObject&, float);
};

// clang-format off
constexpr Property Properties[] = {
    {"x", [](auto& o) { return o.LocalPosition().x; },
          [](auto& o, float x) { o.SetLocalPosition({x, o.LocalPosition().y}); }},
    {"y", [](auto& o) { return o.LocalPosition().y; },
          [](auto& o, float y) { o.SetLocalPosition({o.LocalPosition().x, y}); }},
    {"rotation", [](auto& o) { return o.LocalRotation(); },
                 [](auto& o, float degrees) { o.SetLocalRotation(degrees); }},
    {"scale", [](auto& o) { return o.LocalScale().x; },
              [](auto& o, float scale) { o.SetLocalScale({scale, scale}); }},
    {"scaleX", [](auto& o) { return o.LocalScale().x; },
               [](auto& o, float x) { o.SetLocalScale({x, o.LocalScale().y}); }},
    {"scaleY", [](auto& o) { return o.LocalScale().y; },
               [](auto& o, float y) { o.SetLocalScale({o.LocalScale().x, y}); }},
};
// clang-format on

}  // namespace

/// Advances the live animators in the order of their creation.
class AnimatorSystem final : public System {
public:
    void Add(Animator& animator) { _animators.emplace_back(animator); }

    void Animate() override {
        std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
        // An index survives a reallocation if Add is called while an animator advances, and the
        // new entry is then reached in the same pass.
        for (size_t index = 0; index < _animators.size(); ++index) {
            Animator* animator = _animators[index].Get();
            if (animator && animator->IsLive()) Guarded("an animator", [&] { animator->Advance(); });
        }
    }

private:
    std::vector<Ref<Animator>> _animators;
};

/// A target of the clips, found in this animator's tree: a property of an object, or a field of a component.
struct Animator::Channel {
    // Reads "path:name", where a missing path means ".". A dot in the name selects a component by
    // its key and then its field, so "arm:x" moves the object itself and "arm:Lamp.power" a field
    // of its Lamp component.
    Channel(const Value& target, SceneObject& home) {
        const auto parts = Split(target.AsText(), ':');
        const Value path = Value(std::string(parts.size() > 1 ? parts[0] : ".")).PlacedAt(target);
        Codec<Ref<SceneObject>>::Read(object, path, {&home});

        const std::string_view name = parts.back();
        if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
            for (const auto& component : object->Components()) {
                if (component->Key() != name.substr(0, dot)) continue;
                field = Ref<float>(Fields::Of(*component).Find<float>(name.substr(dot + 1)), *component);
            }
        } else if (const auto found = std::ranges::find(Properties, name, &Property::name);
                   found != std::end(Properties)) {
            property = found;
        }
        if (!property && !field) target.Fail(fmt::format("{} has no number \"{}\"", object->Path(), name));
        rest = Get();
    }

    // A component can go while its object lives on, so a field is judged by its own reference.
    bool IsGone() const { return property ? !object : !field; }
    float Get() const { return property ? property->get(*object) : *field; }
    void Set(float value) const {
        if (!property) {
            *field = value;
        } else if (value != Get()) {
            property->set(*object, value);
        }
    }

    Ref<SceneObject> object;
    const Property* property = nullptr;
    Ref<float> field;
    /// The value that it was loaded with, and returns to when no clip moves it any more.
    float rest = 0;
    /// Where the cross-fade started.
    float from = 0;
    /// False once it is back at rest, and free for others to write.
    bool driven = false;
};

Animator::Animator() : _clips(new AnimationSet) {}
// Defined here because destroying the vectors needs the complete types Channel and Command, which
// the header only declares.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    FIELDS(_clips, _realTime);
}

void Animator::OnLoaded() {
    const AnimationSet::Table& table = _clips->Compiled();
    for (const Value& target : table.targets) _channels.emplace_back(target, Object());
    for (const Value& command : table.commands) Codec<Command>::Read(_commands.emplace_back(), command, {&Object()});
    _bools.resize(table.bools.size());
    // A state that was chosen before loading is kept.
    if (_state < 0) Enter(table.defaultState);
    // Enter leaves the fade at 0; with 1 the first clip shows at full weight at once instead of
    // fading in from the loaded values.
    _blend = 1;
}

void Animator::OnCreate() {
    SystemOf<AnimatorSystem>().Add(*this);
}

void Animator::SetTrigger(std::string_view name) {
    // An unknown name leaves a trigger that is already waiting in place.
    if (const int state = FindState(name); state >= 0) _trigger = state;
}

void Animator::ResetTrigger(std::string_view name) {
    if (_trigger == _clips->Compiled().Find(name)) _trigger = -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = _clips->Compiled().FindBool(name);
    if (index < 0) return _clips->WarnOnce("bool", name, Object());
    _bools.at(index) = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = _clips->Compiled().FindBool(name);
    return index >= 0 && _bools.at(index);
}

void Animator::Play(std::string_view name) {
    const int state = FindState(name);
    if (state < 0) return;
    // Without these resets the next update could fire an old trigger, or go to the default state
    // because a bool was released. A bool that is still true takes over again at that update.
    _trigger = -1;
    _heldByBool = false;
    if (state != _state || !_clips->Compiled().clips[state].loop) Enter(state);
}

void Animator::SetFloat(std::string_view name, float value) {
    // The map compares without building a string, so one is only made for a new name.
    const auto found = _floats.find(name);
    if (found == _floats.end()) {
        _floats.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 1.f : found->second;
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const AnimationSet::Table& table = _clips->Compiled();
    const int state = table.Find(name);
    return state < 0 ? std::nullopt : std::optional(table.clips[state].length);
}

std::string_view Animator::State() const {
    return _state < 0 ? std::string_view() : _clips->Compiled().clips[_state].name;
}

int Animator::FindState(std::string_view name) const {
    const int state = _clips->Compiled().Find(name);
    if (state < 0) _clips->WarnOnce("state", name, Object());
    return state;
}

// Picks at most one change per update. A true bool comes first, then a whole clip that is still
// playing, a trigger, the return to the default state after a bool was released, and last the
// clip's own successor.
void Animator::ChooseState() {
    const AnimationSet::Table& table = _clips->Compiled();
    const AnimationClip* clip = _state < 0 ? nullptr : &table.clips[_state];
    const bool hasNext = clip && clip->next >= 0;
    // Advance caps the time at the length, so the end is met exactly, and this turns true in the
    // update after the one that showed the last pose.
    const bool isOver = hasNext && _time >= clip->length;
    const bool isBusy = clip && clip->whole && _time < clip->length;
    // Of several true bools the one with the lowest index in the table wins.
    const size_t firstTrue = std::find(_bools.begin(), _bools.end(), true) - _bools.begin();
    const bool wasHeld = std::exchange(_heldByBool, firstTrue < _bools.size());

    if (_heldByBool) {
        _trigger = -1;
        if (_state != table.bools[firstTrue].second) Enter(table.bools[firstTrue].second);
    } else if (isBusy) {
        // A whole clip keeps the trigger waiting until it has played out.
    } else if (_trigger >= 0 && (_trigger != _state || isOver)) {
        Enter(std::exchange(_trigger, -1));
    } else if (_trigger >= 0) {
        // The trigger names the current state. With a successor it waits for the end and then
        // restarts the clip; without one it is dropped.
        if (!hasNext) _trigger = -1;
    } else if (wasHeld) {
        Enter(table.defaultState);
    } else if (isOver) {
        Enter(clip->next);
    }
}

void Animator::Enter(int state) {
    _state = state;
    // Below 0, so that an event at time 0 still counts as being after the last position.
    _time = -1;
    _blend = 0;
    for (Channel& channel : _channels) {
        // Taken from what is on show now, so a change in the middle of a fade goes on from there
        // without a jump.
        if (!channel.IsGone()) channel.from = channel.Get();
    }
}

void Animator::Advance() {
    ChooseState();
    if (_state < 0) return;
    // Kept because a command may enter another state while the events run; RunEvents compares the
    // two.
    const int state = _state;
    const AnimationClip& clip = _clips->Compiled().clips[state];
    const float delta = (_realTime ? Time::RealDelta() : Time::Delta()) *
                        (clip.speed.empty() ? 1.f : std::max(GetFloat(clip.speed), 0.f));
    const float before = _time;
    // The -1 of a fresh state counts as 0, so its first update already moves by a full delta.
    const float reached = std::max(before, 0.f) + delta;
    const bool wraps = clip.loop && clip.length > 0 && reached >= clip.length;
    // The local copy outlives a command that resets the time. With length 1, time 0.9 and delta
    // 0.3, 1.2 is reached and wraps to 0.2: events in (0.9, 1] run first, then those from 0 up to
    // 0.2.
    const float after = _time = wraps ? std::fmod(reached, clip.length) : std::min(reached, clip.length);
    _blend = clip.fade > 0 ? Clamp01(_blend + delta / clip.fade) : 1;
    ShowPose();

    if (wraps) RunEvents(state, before, clip.length);
    RunEvents(state, wraps ? -1 : before, after);
}

void Animator::ShowPose() {
    const AnimationClip& clip = _clips->Compiled().clips[_state];
    // Eases the fade at both ends: a blend of 0.25 gives a weight of about 0.16, and 0.5 stays
    // 0.5.
    const float weight = _blend * _blend * (3 - 2 * _blend);
    for (size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        const Curve& track = clip.tracks[index];
        const bool moves = !track.keys.empty();
        if (!(moves || channel.driven) || channel.IsGone()) continue;
        // A channel that the last clip moved and this one does not fades back to its rest value.
        const float value = moves ? track.Evaluate(_time) : channel.rest;
        channel.Set(_blend < 1 ? Lerp(channel.from, value, weight) : value);
        // Stays true until the fade is complete, so that the exact rest value is written once
        // before the channel is let go.
        channel.driven = moves || _blend < 1;
    }
}

// Those after `from`, up to and including `to`.
void Animator::RunEvents(int state, float from, float to) {
    for (const AnimationClip::Event& event : _clips->Compiled().clips[state].events) {
        // The state is compared for each event, so the rest are skipped as soon as a command has
        // entered another one.
        if (event.time > from && event.time <= to && _state == state) _commands.at(event.command).Run();
    }
}

}  // namespace sandlark
