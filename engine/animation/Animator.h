#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {

class AnimationSet;
class Command;

/// Plays the clips of an `AnimationSet` on its object and those around it; docs/animation.md describes them.
/// Each clip is a state of its name. An unknown state, trigger or bool is a warning, once.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    /// Goes to the state of that name at the next update; of several triggers the last one counts. If that state is
    /// the current one, a looping or holding clip carries on, and one with a next clip plays again when it is over.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// While a bool is true, the animator stays in the state that the bool selects, and drops triggers.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// A float that clips may name as their `speed`; unset ones are 1.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Starts the state from its beginning, unless it is the loop that is running.
    void Play(std::string_view state);

    bool HasClip(std::string_view name) const { return ClipLength(name).has_value(); }
    /// In seconds; nothing when there is no such clip.
    std::optional<float> ClipLength(std::string_view name) const;
    /// The name of the current clip, never of an alias; empty when there is none.
    std::string_view State() const;

private:
    friend class AnimatorSystem;
    struct Channel;

    void OnLoaded() override;
    void OnCreate() override;

    int FindState(std::string_view name) const;
    void ChooseState();
    void Enter(int state);
    void Advance();
    void ShowPose();
    void RunEvents(int state, float from, float to);

    std::shared_ptr<AnimationSet> _clips;
    bool _realTime = false;

    /// One for each target of the set, and one for each of its commands.
    std::vector<Channel> _channels;
    std::vector<Command> _commands;
    std::vector<bool> _bools;
    std::map<std::string, float, std::less<>> _floats;
    // States are indices of clips, or -1.
    int _state = -1;
    int _trigger = -1;
    bool _heldByBool = false;
    /// Seconds into the clip; -1 before its first update.
    float _time = -1;
    /// How far the cross-fade has come, 0 to 1.
    float _blend = 1;
};

}  // namespace sandlark
