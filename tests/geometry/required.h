#pragma once
// The value of an optional that a test goes on to use: a test whose value is missing fails with a
// thrown exception instead of reading an empty optional.

#include <optional>
#include <stdexcept>

namespace host {

template <class T>
T required(std::optional<T> value) {
    if (!value) {
        throw std::logic_error("the value the test needs is missing");
    }
    return *std::move(value);
}

}  // namespace host
