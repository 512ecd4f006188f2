#pragma once

#include <map>
#include <set>

#include "engine/base/Curve.h"
#include "engine/scene/Resources.h"

namespace sandlark {

/// One motion. It names targets, commands and other clips by their index in its set.
struct AnimationClip {
    struct Event {
        float time = 0;
        size_t command = 0;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds of the cross-fade into it.
    float fade = 0;
    /// -1 holds the last pose.
    int next = -1;
    /// Plays to its end before a trigger takes over.
    bool whole = false;
    /// The animator's float that its rate is multiplied by; none plays at 1.
    std::string speed;
    /// By target; without keys where the clip leaves the target alone.
    std::vector<Curve> tracks;
    std::vector<Event> events;
};

/// The clips that animators share; docs/animation.md describes its data.
class AnimationSet final : public DataAsset {
public:
    /// A field that is kept as it was written, until the names in it can be looked up.
    struct Data : Value {};

    /// The clips in the form that is quick to play.
    struct Table {
        /// -1 when there is no clip or alias of that name.
        int Find(std::string_view name) const;
        int FindBool(std::string_view name) const;

        std::vector<AnimationClip> clips;
        std::map<std::string, int, std::less<>> indices;
        int defaultState = -1;
        /// Each name with the state that it selects.
        std::vector<std::pair<std::string, int>> bools;
        /// All that any clip moves or calls, each once, so that an animator binds it once.
        std::vector<Value> targets;
        std::vector<Value> commands;
    };

    void Describe(Fields& fields) override;

    /// Made at the first call, when whatever is wrong with the data is an `AssetError`.
    const Table& Compiled() { return _table ? *_table : *(_table = Compile()); }
    void WarnOnce(std::string_view kind, std::string_view name, const SceneObject& user);

private:
    std::unique_ptr<Table> Compile() const;

    Data _clips{Value::Members()};
    Data _default;
    Data _bools{Value::Members()};
    float _fade = 0;

    std::unique_ptr<Table> _table;
    std::set<std::string, std::less<>> _unknownNames;
};

}  // namespace sandlark
