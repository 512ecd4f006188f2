#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "engine/assets/Value.h"
#include "engine/base/Curve.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

/// Within `Describe(Fields& fields)`: declares members as fields. A data file names each without its leading
/// underscore. A field is a number, flag, text, enumeration, vector, colour, curve, layer mask, `Ref`, data asset
/// or record with a `Describe` of its own, a `vector` or `optional` of these, or anything that has a `Codec`.
#define FIELDS(...) fields.Add(#__VA_ARGS__, __VA_ARGS__)
/// Within `Describe(Fields& fields)`: lets data bind a member function without parameters, as to a button.
#define COMMAND(method) fields.AddCommand(#method, [this] { method(); })

namespace sandlark {

class Fields;

/// Where and how a value is being read.
struct ReadContext {
    /// The object that references are looked up from.
    SceneObject* object = nullptr;
    /// Ignore unknown members instead of failing.
    bool lenient = false;
};

/// Tells which copy stands for an object or component of a tree that is being cloned.
class CloneMap {
public:
    /// Null for what lies outside the tree.
    virtual Tracked* CopyOf(const Tracked* original) const = 0;

protected:
    ~CloneMap() = default;
};

/// How a field of type `T` is handled. A specialisation has
/// `static void Read(T&, const Value&, const ReadContext&)`, and may have `static Value Write(const T&)`
/// and, where plain assignment will not do, `static void Copy(T&, T& original, const CloneMap&)`.
template <class T>
struct Codec;

template <class T>
void CopyField(T& copy, T& original, const CloneMap& map) {
    if constexpr (requires { Codec<T>::Copy(copy, original, map); }) {
        Codec<T>::Copy(copy, original, map);
    } else {
        copy = original;
    }
}

template <class T>
Value WriteField([[maybe_unused]] T& field) {
    if constexpr (requires { Codec<T>::Write(field); }) {
        return Codec<T>::Write(field);
    } else {
        return {};
    }
}

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// The fields and commands that one `Describe` call declares.
class Fields {
public:
    template <Record T>
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

    template <class... T>
    void Add(std::string_view names, T&... members) {
        (AddOne(names, &members, KindOf<T>), ...);
    }
    void AddCommand(std::string_view name, std::function<void()> command);

    /// Sets the fields that `object` has a member for; a null member leaves its field alone.
    void Read(const Value& object, const ReadContext& context) const;
    Value Write() const;
    void CopyFrom(const Fields& original, const CloneMap& map) const;

    /// The field at a path such as "config.Speed", or null when there is none of that type.
    template <class T>
    T* Find(std::string_view path) const {
        return static_cast<T*>(Find(path, typeid(T)));
    }
    /// The command at such a path, or an empty function.
    std::function<void()> FindCommand(std::string_view path) const;

private:
    struct Kind {
        const std::type_info& type;
        void (*read)(void*, const Value&, const ReadContext&);
        Value (*write)(void*);
        void (*copy)(void*, void*, const CloneMap&);
        void (*describe)(void*, Fields&);
    };

    struct Field {
        std::string_view name;
        void* address;
        const Kind* kind;
    };

    template <class T>
    static constexpr Kind KindOf{typeid(T),
                                 [](void* field, const Value& value, const ReadContext& context) {
                                     Codec<T>::Read(*static_cast<T*>(field), value, context);
                                 },
                                 [](void* field) { return WriteField(*static_cast<T*>(field)); },
                                 [](void* copy, void* original, const CloneMap& map) {
                                     CopyField(*static_cast<T*>(copy), *static_cast<T*>(original), map);
                                 },
                                 []([[maybe_unused]] void* field, [[maybe_unused]] Fields& fields) {
                                     if constexpr (Record<T>) static_cast<T*>(field)->Describe(fields);
                                 }};

    /// Takes the first name off `names`.
    void AddOne(std::string_view& names, void* address, const Kind& kind);
    const Field* Named(std::string_view name) const;
    Fields Within(std::string_view name) const;
    void* Find(std::string_view path, const std::type_info& type) const;

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> _commands;
};

/// A call that data binds: "Hud>ragdollActions.OnCleanClicked" is a `COMMAND` of a component of the object "Hud".
/// Every object also answers to "Activate" and "Deactivate".
class Command {
public:
    /// Does nothing when the object is gone.
    void Run() const;

private:
    friend struct Codec<Command>;

    std::function<void()> Resolve() const;

    Ref<SceneObject> _object;
    std::string _path;
};

#define SANDLARK_PLAIN_CODEC(T)                                             \
    template <>                                                             \
    struct Codec<T> {                                                       \
        static void Read(T& field, const Value& value, const ReadContext&); \
        static Value Write(const T& field);                                 \
    }
SANDLARK_PLAIN_CODEC(bool);
SANDLARK_PLAIN_CODEC(int);
SANDLARK_PLAIN_CODEC(float);
SANDLARK_PLAIN_CODEC(std::string);
#undef SANDLARK_PLAIN_CODEC

/// [x, y], or one number for both.
template <>
struct Codec<Vec2> {
    static void Read(Vec2& field, const Value& value, const ReadContext&);
};

/// "#rrggbb" or "#rrggbbaa".
template <>
struct Codec<Color> {
    static void Read(Color& field, const Value& value, const ReadContext&);
};

/// [[time, value], ...], or one number for a constant.
template <>
struct Codec<Curve> {
    static void Read(Curve& field, const Value& value, const ReadContext&);
};

/// A list of layer names.
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& field, const Value& value, const ReadContext&);
};

template <>
struct Codec<Command> {
    static void Read(Command& field, const Value& value, const ReadContext& context);
    static void Copy(Command& copy, Command& original, const CloneMap& map);
};

int ReadEnum(const Value& value, const std::vector<std::string_view>& names, std::string_view type);

/// Read by name or number, written by number.
template <NamedEnum E>
struct Codec<E> {
    static void Read(E& field, const Value& value, const ReadContext&) {
        field = static_cast<E>(ReadEnum(value, NamesOf<E>(), TypeName<E>()));
    }
    static Value Write(E field) { return static_cast<int>(field); }
};

template <Record T>
struct Codec<T> {
    static void Read(T& field, const Value& value, const ReadContext& context) {
        Fields::Of(field).Read(value, context);
    }
    static Value Write(T& field) { return Fields::Of(field).Write(); }
    static void Copy(T& copy, T& original, const CloneMap& map) {
        Fields::Of(copy).CopyFrom(Fields::Of(original), map);
    }
};

/// What a reference in a data file must lead to.
struct ReferenceTarget {
    std::string_view name;
    bool (*accepts)(Tracked&);
};

/// The objects or components that a reference names; exactly one unless `many`.
std::vector<Tracked*> ResolveReference(const Value& reference, const ReadContext& context, ReferenceTarget target,
                                       bool many);

template <class T>
struct Codec<Ref<T>> {
    static constexpr ReferenceTarget Target{TypeName<T>(),
                                            [](Tracked& found) { return dynamic_cast<T*>(&found) != nullptr; }};

    static Ref<T> To(Tracked& target) { return {dynamic_cast<T*>(&target), target}; }

    static void Read(Ref<T>& field, const Value& value, const ReadContext& context) {
        field = To(*ResolveReference(value, context, Target, false).front());
    }
    static void Copy(Ref<T>& copy, Ref<T>& original, const CloneMap& map) {
        Tracked* counterpart = map.CopyOf(original.Owner());
        copy = counterpart ? To(*counterpart) : original;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, const ReadContext& context) {
        field.clear();
        if constexpr (requires { Codec<T>::Target; }) {
            for (Tracked* found : ResolveReference(value, context, Codec<T>::Target, true)) {
                field.push_back(Codec<T>::To(*found));
            }
        } else {
            for (const Value& item : value.AsList()) Codec<T>::Read(field.emplace_back(), item, context);
        }
    }
    static Value Write(std::vector<T>& field) {
        Value::List list;
        for (T& item : field) list.push_back(WriteField(item));
        return list;
    }
    static void Copy(std::vector<T>& copy, std::vector<T>& original, const CloneMap& map) {
        copy.clear();
        for (T& item : original) CopyField(copy.emplace_back(), item, map);
    }
};

/// Written as null while empty.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, const ReadContext& context) {
        Codec<T>::Read(field.emplace(), value, context);
    }
    static Value Write(std::optional<T>& field) { return field ? WriteField(*field) : Value(); }
    static void Copy(std::optional<T>& copy, std::optional<T>& original, const CloneMap& map) {
        copy.reset();
        if (original) CopyField(copy.emplace(), *original, map);
    }
};

/// A data asset: its name below assets/configs, or its fields in place. Clones share it.
template <class T>
requires std::is_base_of_v<DataAsset, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Value& value, const ReadContext&) {
        field = Resources::LoadAsset<T>(value);
    }
};

}  // namespace sandlark
