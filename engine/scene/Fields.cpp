/*
 * Moves values between data and the members of objects. A `Describe` call fills a `Fields` with
 * names, addresses and a `Kind` of type-specific functions; reading, writing, cloning and lookup
 * by path then work on that list without knowing the types. Nested records are described afresh
 * whenever a path leads into them. The `Codec` functions below check and convert single values,
 * and `Command` uses the same lookup to bind data to a call.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace sandlark {

// `names` is the text of the macro's arguments. From "_speed, _config" the first call takes
// "speed" and leaves ", _config", whose comma, space and underscore the next call skips. Names are
// views into that text, so it must outlive the `Fields`, as a string literal does.
void Fields::AddOne(std::string_view& names, void* address, const Kind& kind) {
    names.remove_prefix(names.find_first_not_of(", _"));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    _fields.push_back({name, address, &kind});
}

void Fields::AddCommand(std::string_view name, std::function<void()> command) {
    _commands.emplace_back(name, std::move(command));
}

// A field that `object` does not mention keeps its value, so defaults set beforehand survive.
void Fields::Read(const Value& object, const ReadContext& context) const {
    for (const auto& [key, value] : object.AsObject()) {
        if (const Field* field = Named(key)) {
            if (!value.IsNull()) field->kind->read(field->address, value, context);
        } else if (!context.lenient) {
            std::string known;
            for (const Field& other : _fields) known.append(" ").append(other.name);
            value.Fail("unknown field; the fields are:" + known);
        }
    }
}

// A field whose codec has no `Write` is still listed, with a default `Value`.
Value Fields::Write() const {
    Value::Members members;
    for (const Field& field : _fields) members.push_back({std::string(field.name), field.kind->write(field.address)});
    return members;
}

// Fields are paired by position alone. Both sides must come from the same `Describe` with the same
// fields in the same order, or a copy function would get the address of another type.
void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    for (size_t index = 0; index < _fields.size(); ++index) {
        _fields[index].kind->copy(_fields[index].address, original._fields[index].address, map);
    }
}

const Fields::Field* Fields::Named(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

// The result is empty for an unknown name and for a field that is no record, so a path through
// either finds nothing.
Fields Fields::Within(std::string_view name) const {
    Fields inner;
    if (const Field* field = Named(name)) field->kind->describe(field->address, inner);
    return inner;
}

// For "config.Speed" this describes `config` and looks for "Speed" in it. The address stays usable
// after the temporary `Fields` is gone, because it points at the member itself. The type must
// match exactly: an `int` is not found as a `float`.
void* Fields::Find(std::string_view path, const std::type_info& type) const {
    if (const size_t dot = path.find('.'); dot != std::string_view::npos) {
        return Within(path.substr(0, dot)).Find(path.substr(dot + 1), type);
    }
    const Field* field = Named(path);
    return field && field->kind->type == type ? field->address : nullptr;
}

std::function<void()> Fields::FindCommand(std::string_view path) const {
    if (const size_t dot = path.find('.'); dot != std::string_view::npos) {
        return Within(path.substr(0, dot)).FindCommand(path.substr(dot + 1));
    }
    for (const auto& [name, command] : _commands) {
        if (name == path) return command;
    }
    return {};
}

void Command::Run() const {
    if (const auto command = Resolve()) command();
}

// Looks the command up on each call, and the first component that knows the path wins. "Activate"
// and "Deactivate" come last, so a component may declare its own. The function returned for them
// captures `this` and must not outlive the `Command`.
std::function<void()> Command::Resolve() const {
    if (!_object) return {};
    for (const auto& component : _object->Components()) {
        if (auto command = Fields::Of(*component).FindCommand(_path)) return command;
    }
    if (_path != "Activate" && _path != "Deactivate") return {};
    return [this] { _object->SetActive(_path == "Activate"); };
}

// "Hud>ragdollActions.OnCleanClicked" splits into the object reference "Hud" and the path after
// it. Resolving at once makes a misspelt command fail on reading rather than on the first click;
// the object must therefore have its components by then.
void Codec<Command>::Read(Command& field, const Value& value, const ReadContext& context) {
    const auto parts = Split(value.AsText(), '>');
    if (parts.size() != 2) value.Fail("expected \"Object>Command\"");
    Codec<Ref<SceneObject>>::Read(field._object, Value(std::string(parts[0])).PlacedAt(value), context);
    field._path = parts[1];
    if (!field.Resolve()) value.Fail(fmt::format("{} has no command \"{}\"", field._object->Path(), field._path));
}

// A command aimed inside the cloned tree moves to the copy of its object; one aimed outside keeps
// the original target.
void Codec<Command>::Copy(Command& copy, Command& original, const CloneMap& map) {
    copy._path = original._path;
    CopyField(copy._object, original._object, map);
}

void Codec<bool>::Read(bool& field, const Value& value, const ReadContext&) {
    field = value.AsBool();
}
Value Codec<bool>::Write(const bool& field) {
    return field;
}

void Codec<int>::Read(int& field, const Value& value, const ReadContext&) {
    field = value.AsInt();
}
Value Codec<int>::Write(const int& field) {
    return field;
}

void Codec<float>::Read(float& field, const Value& value, const ReadContext&) {
    field = value.AsFloat();
}
Value Codec<float>::Write(const float& field) {
    return field;
}

void Codec<std::string>::Read(std::string& field, const Value& value, const ReadContext&) {
    field = value.AsText();
}
Value Codec<std::string>::Write(const std::string& field) {
    return field;
}

void Codec<Vec2>::Read(Vec2& field, const Value& value, const ReadContext&) {
    if (value.IsNumber()) {
        field = {value.AsFloat(), value.AsFloat()};
    } else {
        if (!value.IsList() || value.AsList().size() != 2) value.Fail("expected [x, y]");
        field = {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
    }
}

// "#ff8000" is extended to "#ff8000ff", which gives red 1, green 128/255, blue 0 and alpha 1. The
// comparison with `end` rejects text with a character that is no hex digit.
void Codec<Color>::Read(Color& field, const Value& value, const ReadContext&) {
    const std::string text = value.AsText().size() == 7 ? value.AsText() + "ff" : value.AsText();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    field = {channel(24), channel(16), channel(8), channel(0)};
}

// Keys may share a time, since only a decrease counts as out of order.
void Codec<Curve>::Read(Curve& field, const Value& value, const ReadContext& context) {
    if (value.IsNumber()) {
        field.keys = {{0, value.AsFloat()}};
    } else {
        Codec<std::vector<Vec2>>::Read(field.keys, value, context);
        if (!std::ranges::is_sorted(field.keys, {}, &Vec2::x)) value.Fail("the keys are not in order of time");
    }
}

void Codec<LayerMask>::Read(LayerMask& field, const Value& value, const ReadContext&) {
    // The list replaces the earlier mask instead of adding to it. Layers 0 and 3 give the bits 1 |
    // 8 = 9.
    field = {};
    for (const Value& name : value.AsList()) field.bits |= 1u << Layers::Read(name);
}

// An unknown name yields the size of the list, so the range check catches it just like a number
// that is too large. The position in `names` becomes the value of the enumeration.
int ReadEnum(const Value& value, const std::vector<std::string_view>& names, std::string_view type) {
    const auto index = value.IsNumber() ? value.AsInt() : std::ranges::find(names, value.AsText()) - names.begin();
    if (index < 0 || index >= std::ssize(names)) value.Fail(fmt::format("{} is no {}", value.ToJson(), type));
    return static_cast<int>(index);
}

}  // namespace sandlark
