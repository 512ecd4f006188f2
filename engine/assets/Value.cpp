/*
 * Keeps JSON as a tree of shared constant nodes, so copying a value copies a pointer and changing
 * one means building a new node. Parse lets the library read the text, then Converter::Read turns
 * the result into nodes that carry their place; ToJson goes back through Converter::Write. The
 * typed accessors go through As, which checks the kind and reports a mismatch by way of Fail.
 * Values built in code have no place until PlacedAt gives them one.
 */
#include "engine/assets/Value.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/Errors.h"

namespace sandlark {

using Json = nlohmann::ordered_json;

// Whole numbers and other numbers are separate kinds here, and the monostate stands for a null
// that was read from a file.
struct Value::Node {
    std::variant<std::monostate, bool, int, double, std::string, List, Members> content;
    std::string place{};
};

// Nested in Value so that it can reach the private node. The ordered JSON type keeps members in
// file order in both directions.
struct Value::Converter {
    static Value Read(const Json& json, const std::string& place, int depth) {
        Node node{.content = {}, .place = place};
        // Places grow as the tree is read: in "a.json" holding {"b": [5]}, the list is at "a.json:
        // /b" and the 5 at "a.json: /b/0".
        const std::string prefix = place + (depth == 0 ? ": /" : "/");
        if (json.is_object()) {
            Members& members = node.content.emplace<Members>();
            for (const auto& [key, item] : json.items()) members.push_back({key, Read(item, prefix + key, depth + 1)});
        } else if (json.is_array()) {
            List& list = node.content.emplace<List>();
            for (const Json& item : json) list.push_back(Read(item, prefix + std::to_string(list.size()), depth + 1));
        } else if (json.is_string()) {
            node.content = json.get<std::string>();
        } else if (json.is_boolean()) {
            node.content = json.get<bool>();
        } else if (json.is_number()) {
            const auto number = json.get<double>();
            node.content = number;
            // A whole number beyond the range of int, such as 3000000000, stays a double. So does
            // 2.0, because it is written with a fraction, and AsInt refuses both.
            if (json.is_number_integer() && number >= INT_MIN && number <= INT_MAX) node.content = int(number);
        }
        Value value;
        value._node = std::make_shared<Node>(std::move(node));
        return value;
    }

    static Json Write(const Value& value) {
        if (value.IsBool()) return value.AsBool();
        // Must come before IsNumber, which also accepts an int; As<double> would then throw on it.
        if (value.Holds<int>()) return value.AsInt();
        if (value.IsNumber()) return value.As<double>("a number");
        if (value.IsText()) return value.AsText();
        Json json;
        if (value.IsList()) {
            json = Json::array();
            for (const Value& item : value.AsList()) json.push_back(Write(item));
        } else if (value.IsObject()) {
            json = Json::object();
            for (const auto& [key, item] : value.AsObject()) json[key] = Write(item);
        }
        return json;
    }
};

Value::Value(bool flag) : _node(new Node{flag}) {}
Value::Value(int number) : _node(new Node{number}) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Value::Value(float number) : Value(std::strtod(fmt::format("{}", number).c_str(), nullptr)) {}
Value::Value(double number) : _node(new Node{number}) {}
// Without this overload a string literal would become a bool, as the built-in conversion from a
// pointer is preferred to making a std::string.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : _node(new Node{std::move(text)}) {}
Value::Value(List list) : _node(new Node{std::move(list)}) {}
Value::Value(Members members) : _node(new Node{std::move(members)}) {}

Value Value::Parse(std::string_view json, const std::string& source) {
    // Our data is nested a dozen deep. The limit holds during the parse, so that a damaged file of brackets costs
    // neither a tree as deep as itself nor a recursion that deep in reading it.
    static constexpr int MaxDepth = 100;
    const Json::parser_callback_t limitDepth = [&source](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost bracket arrives with depth 0, so 100 levels pass and the next one throws.
        if (opens && depth >= MaxDepth) throw AssetError(fmt::format("{}: nested more than {} deep", source, MaxDepth));
        // Returning false would drop the value from the result.
        return true;
    };
    try {
        return Converter::Read(Json::parse(json, limitDepth), source, 0);
    } catch (const Json::exception& error) {
        const std::string_view text = error.what();
        // Cuts off the library's bracketed error id and limits the rest to 200 characters.
        throw AssetError(fmt::format("{}: {:.200}", source, text.substr(text.find("] ") + 2)));
    }
}

std::string Value::ToJson() const {
    // Writes a single line; bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return Converter::Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
bool Value::Holds() const {
    return _node && std::holds_alternative<T>(_node->content);
}

template <class T>
const T& Value::As(const char* expected) const {
    if (!Holds<T>()) Fail(fmt::format("expected {}", expected));
    return std::get<T>(_node->content);
}

bool Value::IsNull() const {
    // A default-constructed value has no node at all, while a null that was read has one with a
    // place; both count as null.
    return !_node || Holds<std::monostate>();
}
bool Value::IsBool() const {
    return Holds<bool>();
}
bool Value::IsNumber() const {
    return Holds<int>() || Holds<double>();
}
bool Value::IsText() const {
    return Holds<std::string>();
}
bool Value::IsList() const {
    return Holds<List>();
}
bool Value::IsObject() const {
    return Holds<Members>();
}

bool Value::AsBool() const {
    return As<bool>("true or false");
}
int Value::AsInt() const {
    return As<int>("a whole number");
}
float Value::AsFloat() const {
    const auto number = static_cast<float>(Holds<int>() ? AsInt() : As<double>("a number"));
    // A double such as 1e39 is finite but too large for a float, so the check has to follow the
    // conversion.
    if (!std::isfinite(number)) Fail("the number is out of range");
    return number;
}
double Value::AsDouble() const {
    return Holds<int>() ? AsInt() : As<double>("a number");
}
const std::string& Value::AsText() const {
    return As<std::string>("a text");
}
const Value::List& Value::AsList() const {
    return As<List>("a list");
}
const Value::Members& Value::AsObject() const {
    return As<Members>("an object");
}

// Throws if this is not an object, null included. The pointer leads into the shared node, so it
// holds as long as some copy of this value does.
const Value* Value::Find(std::string_view key) const {
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    // The error carries the place of the object, since the absent member has none.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Value Value::PlacedAt(const Value& origin) const {
    // Copies this node alone: nested values keep their own places, and the result is no longer
    // IsSameAs the original.
    Node node = _node ? *_node : Node();
    node.place = origin._node ? origin._node->place : "";
    Value value;
    value._node = std::make_shared<Node>(std::move(node));
    return value;
}

void Value::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", _node ? _node->place : "", problem));
}

}  // namespace sandlark
