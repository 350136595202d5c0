#pragma once
// A cast across the host's class hierarchies that works out once per class where the wanted base
// lies in a whole object, and after that only adds the offset. The cross casts the host makes on
// every lookup (a framework handle to its store object, a store object to its entity) otherwise
// compare the names of every base on the way, which costs more than the lookup itself.

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace host {

// `dynamic_cast<To*>(object)`, answered from the object's class once that class was cast once.
template <class To, class From>
To* classCast(From* object) {
    if (object == nullptr) {
        return nullptr;
    }
    constexpr std::ptrdiff_t NotABase = std::numeric_limits<std::ptrdiff_t>::min();
    // Each thread keeps its own answers, so no lock is taken; the last class asked for is tried
    // first, since a walk over many objects mostly meets one class after another of the same kind.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = NotABase;
    auto* whole = static_cast<char*>(dynamic_cast<void*>(object));
    const std::type_info* type = &typeid(*object);
    if (type != lastType) {
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            To* cast = dynamic_cast<To*>(object);
            const std::ptrdiff_t offset =
                cast == nullptr ? NotABase : static_cast<char*>(static_cast<void*>(cast)) - whole;
            found = offsets.emplace(type, offset).first;
        }
        lastType = type;
        lastOffset = found->second;
    }
    return lastOffset == NotABase ? nullptr : static_cast<To*>(static_cast<void*>(whole + lastOffset));
}

// The same for an object that is only read: the answer is read-only as well.
template <class To, class From>
const To* classCast(const From* object) {
    return classCast<To>(const_cast<From*>(object));
}

}  // namespace host
