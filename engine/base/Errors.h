#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sandlark {

/// A required argument is missing; the text is its name.
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// An argument lies outside its range; the text is its name.
struct OutOfRangeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A case that has no handling; the text names the argument.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// An object lacks the interface that it was given for.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A reference to nothing, or to something destroyed, was used.
struct DeadReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A data file is missing or malformed; the text names the file and the place in it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Hands on a `Ref` or a callback, or fails with its name when it is empty.
template <class T>
T Require(T argument, const char* name) {
    if (!argument) throw ArgumentError(name);
    return argument;
}

/// Hands on what a pointer borrows, or fails with its name when it is null.
template <class T>
T& Require(T* argument, const char* name) {
    if (!argument) throw ArgumentError(name);
    return *argument;
}

}  // namespace sandlark
