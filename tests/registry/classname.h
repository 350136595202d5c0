#pragma once
// The class of an object the built library made, without its namespaces, as the library's type
// information names it: how a walk tells which class stands behind an interface.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace registry_test {

template <class Object>
std::string className(const Object& object) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !full) {
        return typeid(object).name();
    }
    const std::string_view name(full.get());
    const auto colon = name.rfind("::");
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 2));
}

}  // namespace registry_test
