#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sandlark {

/// An immutable JSON value that is cheap to copy and remembers where it was read.
/// Asking it for the wrong kind throws an `AssetError` that names that place.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Members = std::vector<Member>;

    /// Null.
    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Members members);

    /// `source` names the text in errors.
    static Value Parse(std::string_view json, const std::string& source);
    std::string ToJson() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const List& AsList() const;
    /// In the order of the file.
    const Members& AsObject() const;

    /// The member of an object, or null when there is none.
    const Value* Find(std::string_view key) const;
    /// The member of an object, which must be there.
    const Value& operator[](std::string_view key) const;

    /// The same value, said to come from where `origin` was read.
    Value PlacedAt(const Value& origin) const;
    /// Whether this is a copy of that very value.
    bool IsSameAs(const Value& other) const { return _node == other._node; }
    /// Throws an `AssetError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;
    struct Converter;

    template <class T>
    bool Holds() const;
    template <class T>
    const T& As(const char* expected) const;

    std::shared_ptr<const Node> _node;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace sandlark
