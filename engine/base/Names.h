#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an enumeration, counted from 0, whose values know their names.
#define NAMED_ENUM(Name, ...)                                       \
    enum class Name { __VA_ARGS__ };                                \
    [[maybe_unused]] constexpr std::string_view ListOfNames(Name) { \
        return #__VA_ARGS__;                                        \
    }                                                               \
    static_assert(true)

namespace sandlark {

/// The parts of `text` between separators, without the blanks around them.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Whether `text` fits `pattern`, in which `*` stands for any run of characters and `?` for any one.
bool MatchesGlob(std::string_view pattern, std::string_view text);

template <class E>
concept NamedEnum = requires(E value) {
    ListOfNames(value);
};

template <NamedEnum E>
const std::vector<std::string_view>& NamesOf() {
    static const std::vector<std::string_view> names = Split(ListOfNames(E{}), ',');
    return names;
}

/// Empty for a number that is no value of the enumeration.
template <NamedEnum E>
std::string_view NameOf(E value) {
    const auto index = static_cast<size_t>(value);
    return index < NamesOf<E>().size() ? NamesOf<E>()[index] : "";
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (size_t index = 0; index < NamesOf<E>().size(); ++index) values.push_back(static_cast<E>(index));
    return values;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (size_t index = 0; index < NamesOf<E>().size(); ++index) {
        if (NamesOf<E>()[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

/// The name of a type with its namespaces.
template <class T>
constexpr std::string_view FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// The name of a type without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = FullTypeName<T>();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace sandlark
