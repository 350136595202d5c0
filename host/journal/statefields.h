#pragma once
// The fields of a journaled state, walked one by one. A state's equality, its fingerprint and the
// contract check that every field reaches the fingerprint all come from this one walk, so a field
// added to a state is compared and fingerprinted without anyone writing a line for it.
//
// A state is a plain aggregate, walked in the order of its fields. A type that cannot be one (it
// has a constructor or a base) lists its fields once, as pointers to its members, in a
// specialisation of `StateFields<T>`. A state of one value (an id, a count) is walked as that value.
//
// Field types and what the walk does with them:
//   - integral values and enums: by value;
//   - doubles: -0 equals 0 and NaN equals NaN, in equality and fingerprint alike, so that writing a
//     value again never looks like a change;
//   - ICU and standard texts; sequences, sets and maps of any field type, with their size;
//   - shared pointers to immutable content (a mesh, a shape): equal when they share the content,
//     fingerprinted by the content's own hash (a member or free `contentHash`), null apart;
//   - parts kept apart while blank (rarepart.h): as the content they hold, or a blank one;
//   - aggregates and listed types nested in a state (points, valued numbers): field by field.
// Any other type fails to compile, rather than being left out of the fingerprint unseen.

#include <unicode/unistr.h>

#include <boost/pfr/core.hpp>
#include <boost/pfr/tuple_size.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/journal/fingerprint.h"

namespace host {

// Specialise for a type that is no aggregate: `static constexpr auto Members = std::make_tuple(
// &T::first, &T::second, ...)`, each member once, in the order they are compared and fingerprinted.
template <class T>
struct StateFields;

template <>
struct StateFields<drovek::vorla::plugin::modeling::SettedFloatValue> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValue;
    static constexpr auto Members =
        std::make_tuple(&Value::unitCode, &Value::firstFlag, &Value::secondFlag, &Value::value);
};

template <>
struct StateFields<drovek::vorla::plugin::modeling::SettedFloatValueWraper> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    static constexpr auto Members = std::make_tuple(&Value::isSet, &Value::value);
};

namespace statefields {

template <class T>
concept Listed = requires {
    StateFields<T>::Members;
};

template <class T>
concept Walked = Listed<T> ||(std::is_aggregate_v<T>&& std::is_class_v<T>);

template <class T>
concept Scalar = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Range = requires(const T& range) {
    std::begin(range);
    std::end(range);
    std::size(range);
};

// A part that holds its content apart, answering a blank one while it holds none (rarepart.h).
template <class T>
concept KeptApart = requires(const T& part) {
    typename T::content_type;
    part.get();
};

template <class T>
concept Text = std::is_same_v<T, icu::UnicodeString> || std::is_same_v<T, std::string>;

template <class T>
std::uint64_t hashOfContent(const T& content) {
    if constexpr (requires { content.contentHash(); }) {
        return content.contentHash();
    } else {
        return contentHash(content);
    }
}

template <class T>
constexpr std::size_t fieldCountOf() {
    if constexpr (Listed<T>) {
        return std::tuple_size_v<std::remove_const_t<decltype(StateFields<T>::Members)>>;
    } else {
        return boost::pfr::tuple_size_v<T>;
    }
}

// The field at `Index` of a walked type.
template <std::size_t Index, class T>
decltype(auto) fieldAt(T& value) {
    using Plain = std::remove_const_t<T>;
    if constexpr (Listed<Plain>) {
        return (value.*std::get<Index>(StateFields<Plain>::Members));
    } else {
        return boost::pfr::get<Index>(value);
    }
}

// Calls `visit(index, field)` for each field of a walked type, in order.
template <class T, class Visit>
void forEachField(T& value, Visit&& visit) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (visit(Index, fieldAt<Index>(value)), ...);
    }
    (std::make_index_sequence<fieldCountOf<std::remove_const_t<T>>()>{});
}

template <class T>
bool same(const T& a, const T& b);
template <class T>
void feed(Fingerprint& print, const T& value);
template <class T>
void alter(T& value);

template <class T>
bool sameWalked(const T& a, const T& b) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return (same(fieldAt<Index>(a), fieldAt<Index>(b)) && ...);
    }
    (std::make_index_sequence<fieldCountOf<T>()>{});
}

template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (Scalar<T> || Text<T> || IsSharedPointer<T>::value) {
        return a == b;
    } else if constexpr (KeptApart<T>) {
        return same(a.get(), b.get());
    } else if constexpr (Range<T>) {
        if (std::size(a) != std::size(b)) {
            return false;
        }
        auto other = std::begin(b);
        for (const auto& item : a) {
            if (!same(item, *other)) {
                return false;
            }
            ++other;
        }
        return true;
    } else if constexpr (requires { a.first, a.second; } && !Walked<T>) {
        return same(a.first, b.first) && same(a.second, b.second);
    } else if constexpr (Walked<T>) {
        return sameWalked(a, b);
    } else {
        static_assert(sizeof(T) == 0, "a state field of a type the walk does not know");
        return false;
    }
}

template <class T>
void feed(Fingerprint& print, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        print.add(static_cast<double>(value));
    } else if constexpr (Scalar<T> || std::is_same_v<T, std::string>) {
        print.add(value);
    } else if constexpr (std::is_same_v<T, icu::UnicodeString>) {
        print.addUtf16(value.getBuffer(), static_cast<std::size_t>(value.length()));
    } else if constexpr (IsSharedPointer<T>::value) {
        print.add(value != nullptr);
        if (value != nullptr) {
            print.add(hashOfContent(*value));
        }
    } else if constexpr (KeptApart<T>) {
        feed(print, value.get());
    } else if constexpr (Range<T>) {
        print.add(static_cast<std::uint64_t>(std::size(value)));
        for (const auto& item : value) {
            feed(print, item);
        }
    } else if constexpr (requires { value.first, value.second; } && !Walked<T>) {
        feed(print, value.first);
        feed(print, value.second);
    } else if constexpr (Walked<T>) {
        forEachField(value, [&](std::size_t, const auto& field) { feed(print, field); });
    } else {
        static_assert(sizeof(T) == 0, "a state field of a type the walk does not know");
    }
}

// A different value of the same type, for the check that every field reaches the fingerprint.
template <class T>
void alter(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_floating_point_v<T>) {
        value = std::isfinite(value) ? value + T(1) : T(0);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(value + 1);
    } else if constexpr (std::is_same_v<T, icu::UnicodeString>) {
        value.append(u'+');
    } else if constexpr (std::is_same_v<T, std::string>) {
        value.push_back('+');
    } else if constexpr (IsSharedPointer<T>::value) {
        // Null differs from any content, and blank content, where it can be made, from null.
        using Content = std::remove_const_t<typename T::element_type>;
        if constexpr (std::is_default_constructible_v<Content>) {
            value = value == nullptr ? std::make_shared<Content>() : nullptr;
        } else {
            value = nullptr;
        }
    } else if constexpr (KeptApart<T>) {
        alter(value.edit());
    } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); }) {
        value.push_back(typename T::value_type{});
    } else if constexpr (requires { typename T::key_type; }) {
        typename T::key_type key{};
        while (value.contains(key)) {
            alter(key);
        }
        if constexpr (requires { typename T::mapped_type; }) {
            value.emplace(key, typename T::mapped_type{});
        } else {
            value.insert(key);
        }
    } else if constexpr (Walked<T>) {
        // The first field stands for the whole: a nested value differs once one of its fields does.
        alter(fieldAt<0>(value));
    } else {
        static_assert(sizeof(T) == 0, "a state field of a type the walk does not know");
    }
}

// Alters the field at `index` of a walked state, or the whole of a state of one value.
template <class State>
void alterField(State& state, std::size_t index) {
    if constexpr (Walked<State>) {
        forEachField(state, [&](std::size_t at, auto& field) {
            if (at == index) {
                alter(field);
            }
        });
    } else {
        (void)index;
        alter(state);
    }
}

template <class State>
constexpr std::size_t fieldCount() {
    if constexpr (Walked<State>) {
        return fieldCountOf<State>();
    } else {
        return 1;
    }
}

// Whether `pointer` points into `value` itself.
template <class T, class Pointee>
bool liesWithin(const Pointee* pointer, const T& value) {
    const auto* at = reinterpret_cast<const std::byte*>(pointer);
    const auto* begin = reinterpret_cast<const std::byte*>(&value);
    return at >= begin && at < begin + sizeof(T);
}

// Whether a value keeps nothing apart from itself (no block of the heap, no share of content), so
// that a copy of it, which keeps nothing apart either, may go with its storage and no destructor:
// a state does no more when it goes than its fields do. False wherever it cannot tell.
template <class T>
bool keepsNothingApart(const T& value) {
    if constexpr (std::is_trivially_destructible_v<T>) {
        return true;
    } else if constexpr (requires { value.keepsNothingApart(); }) {
        return value.keepsNothingApart();
    } else if constexpr (std::is_same_v<T, icu::UnicodeString>) {
        // A short text lies in the string itself; a bogus one holds none.
        return value.isBogus() || (value.getBuffer() != nullptr && liesWithin(value.getBuffer(), value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return liesWithin(value.data(), value);
    } else if constexpr (IsSharedPointer<T>::value) {
        return value == nullptr;
    } else if constexpr (requires { value.held(); }) {
        return !value.held();
    } else if constexpr (Range<T> && requires { value.capacity(); }) {
        return value.capacity() == 0;
    } else if constexpr (Walked<T>) {
        bool nothing = true;
        forEachField(value,
                     [&](std::size_t, const auto& field) { nothing = nothing && keepsNothingApart(field); });
        return nothing;
    } else {
        return false;
    }
}

}  // namespace statefields

// Equal field by field, NaN equal to itself: the equality every journaled state has.
template <class State>
bool sameState(const State& a, const State& b) {
    return statefields::same(a, b);
}

// Feeds every field of a state, in order.
template <class State>
void feedState(Fingerprint& print, const State& state) {
    statefields::feed(print, state);
}

}  // namespace host
