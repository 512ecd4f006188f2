/*
 * Turns the written animation data into a table in which clips, targets and commands are referred
 * to by index. The set first keeps its clips as raw values; `Compile` then gives every clip an
 * index, resolves aliases, and only then reads the clips, whose `next` may name any of them.
 * Reading a clip also extends the table's shared lists of targets and commands.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"

namespace sandlark {

template <>
struct Codec<AnimationSet::Data> {
    static void Read(AnimationSet::Data& field, const Value& value, const ReadContext&) { field = {value}; }
};

namespace {

using Data = AnimationSet::Data;
using Table = AnimationSet::Table;

struct EventData {
    float time = 0;
    Data command;

    void Describe(Fields& fields) { FIELDS(time, command); }
};

// The fields as written. Tracks stay raw because their targets need the table's indices, and the
// optionals tell an absent value from a zero.
struct ClipData {
    std::optional<float> length;
    bool loop = false;
    std::optional<float> fade;
    Data next;
    bool whole = false;
    std::string speed;
    Data tracks{Value::Members()};
    std::vector<EventData> events;
    std::string note;

    void Describe(Fields& fields) { FIELDS(length, loop, fade, next, whole, speed, tracks, events, note); }
};

// An absent name gives -1, while a name that is given but unknown is an error.
int StateNamed(const Table& table, const Value& name) {
    if (name.IsNull()) return -1;
    const int state = table.Find(name.AsText());
    if (state < 0) name.Fail(fmt::format("there is no clip \"{}\"", name.AsText()));
    return state;
}

// A new text is appended, and the old size is its index: with two texts known, a third gets 2.
size_t IndexAmong(std::vector<Value>& texts, const Value& text) {
    const size_t index = std::ranges::find(texts, text.AsText(), &Value::AsText) - texts.begin();
    if (index == texts.size()) texts.push_back(text);
    return index;
}

void ReadClip(Table& table, AnimationClip& clip, const Value& source, float defaultFade) {
    ClipData data;
    Fields::Of(data).Read(source, {});
    float lastTime = 0;
    for (const auto& [target, keys] : data.tracks.AsObject()) {
        const size_t index = IndexAmong(table.targets, Value(target).PlacedAt(keys));
        clip.tracks.resize(table.targets.size());
        Codec<Curve>::Read(clip.tracks[index], keys, {});
        for (const Vec2 key : clip.tracks[index].keys) lastTime = std::max(lastTime, key.x);
    }
    for (const EventData& event : data.events) {
        if (event.command.IsNull()) source.Fail("an event has no command");
        clip.events.push_back({event.time, IndexAmong(table.commands, event.command)});
        lastTime = std::max(lastTime, event.time);
    }
    // Without a written length, the clip ends at its last key or event: a key at 0.8 and an event
    // at 1.2 give 1.2.
    clip.length = data.length.value_or(lastTime);
    clip.loop = data.loop;
    // A written fade of 0 is kept; only an absent one takes the set's default.
    clip.fade = data.fade.value_or(defaultFade);
    clip.next = StateNamed(table, data.next);
    clip.whole = data.whole;
    clip.speed = data.speed;
    if (clip.length < 0) source.Fail("the length is negative");
    if (clip.loop && clip.next >= 0) source.Fail("a loop has no next clip");
}

}  // namespace

int Table::Find(std::string_view name) const {
    const auto found = indices.find(name);
    return found == indices.end() ? -1 : found->second;
}

// Gives the position in `bools`, not the state that the name selects.
int Table::FindBool(std::string_view name) const {
    const auto found = std::ranges::find(bools, name, &std::pair<std::string, int>::first);
    return found == bools.end() ? -1 : static_cast<int>(found - bools.begin());
}

void AnimationSet::Describe(Fields& fields) {
    FIELDS(_clips, _default, _bools, _fade);
}

void AnimationSet::WarnOnce(std::string_view kind, std::string_view name, const SceneObject& user) {
    if (_unknownNames.contains(name)) return;
    _unknownNames.emplace(name);
    Log::Warning(fmt::format("The animator of {} has no {} \"{}\"", user.Path(), kind, name));
}

std::unique_ptr<Table> AnimationSet::Compile() const {
    auto table = std::make_unique<Table>();
    for (const auto& [name, data] : _clips.AsObject()) {
        if (data.IsText()) continue;
        table->indices[name] = static_cast<int>(table->clips.size());
        table->clips.push_back({.name = name});
    }
    // Clips are all indexed by now, so an alias can name any clip. It can name another alias only
    // if that was entered earlier in this loop.
    for (const auto& [name, data] : _clips.AsObject()) {
        if (data.IsText()) table->indices.emplace(name, StateNamed(*table, data));
    }
    for (AnimationClip& clip : table->clips) ReadClip(*table, clip, _clips[clip.name], _fade);
    // Clips read early know fewer targets. If the first clip brings two and the second a third,
    // the first has two tracks until this evens them out, so that any target index fits any clip.
    for (AnimationClip& clip : table->clips) clip.tracks.resize(table->targets.size());
    for (const auto& [name, state] : _bools.AsObject()) table->bools.emplace_back(name, StateNamed(*table, state));
    table->defaultState = StateNamed(*table, _default);
    return table;
}

}  // namespace sandlark
