#pragma once
// The framework exception classes that components declare: user exceptions of the framework and the
// host, each carrying one value. Every source file that includes this header registers their
// creators with the kernel under their dotted type names while the library is loaded, so that the
// kernel can re-create each of them by name, and withdraws them when it unloads.

#include <cstdint>
#include <string>
#include <utility>

#include <unicode/unistr.h>

#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynresult.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn {

// The common pattern: one value after the user-exception part, copied with the exception, read by
// copyData from another exception of the same class, and a creator that makes the object on the
// heap with the value's empty state. `Self` names its type with `exceptionTypeName` and `exceptionTypeId`.
template <class Self, class Value>
class ZynValueException : public ZynUserException_22 {
  public:
    explicit ZynValueException(bool onHeap = false) : ZynUserException_22(onHeap), value_() {}
    ZynValueException(Value value, bool onHeap) : ZynUserException_22(onHeap), value_(std::move(value)) {}
    ZynValueException(const ZynValueException& other) : ZynUserException_22(other), value_(other.value_) {}
    ~ZynValueException() override = default;

    const Value& value() const noexcept { return value_; }
    void setValue(Value value) { value_ = std::move(value); }

    ZynTypeCode_22_3 getTypeCode() const override {
        return getCachedTypeCode_22_3(Self::exceptionTypeName, false);
    }

    [[noreturn]] void throwit(const std::string& category) override { raiseAs(self(), category); }

    ZynUserException_22* clone() const override {
        auto* copy = new Self(static_cast<const Self&>(*this));
        copy->copyData(*this);
        return copy;
    }

    void copyData(const ZynException_22& source) override {
        ZynUserException_22::copyData(source);
        const auto* other = dynamic_cast<const Self*>(&source);
        if (other != nullptr && other != this) {
            value_ = other->value_;
        }
    }

    // The creator registered with the kernel: a new object on the heap, heap flag set.
    static ZynException_22* create() { return new Self(true); }

  private:
    Self& self() { return static_cast<Self&>(*this); }

    Value value_;
};

// Registers a class's type code and creator for as long as the including library is loaded.
template <class E>
struct ZynExceptionRegistration {
    ZynExceptionRegistration() {
        (void)registerTypeCode(E::exceptionTypeName, E::exceptionTypeId, ZynTypeKind::Exception);
        ZynException_22::registerCreator(E::exceptionTypeName, &E::create);
    }
    ~ZynExceptionRegistration() { ZynException_22::unregisterCreator(E::exceptionTypeName, &E::create); }
    ZynExceptionRegistration(const ZynExceptionRegistration&) = delete;
    ZynExceptionRegistration& operator=(const ZynExceptionRegistration&) = delete;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a class name and a type.
#define ZYN_VALUE_EXCEPTION(Class, Value, Name, First, Second)           \
    class Class : public ::Zyn::ZynValueException<Class, Value> {        \
      public:                                                            \
        static constexpr const char* exceptionTypeName = Name;           \
        static constexpr ::Zyn::ZynUUID exceptionTypeId{First, Second};  \
        using ::Zyn::ZynValueException<Class, Value>::ZynValueException; \
        Class(const Class&) = default;                                   \
    };

}  // namespace Zyn

namespace Zyn::EOM {
ZYN_VALUE_EXCEPTION(DependencyManagerException, std::int32_t, "Zyn.EOM.DependencyManagerException",
                    0x3c1f7a52e8d04b61, 0x9a27d4c0b15e8f03)
}  // namespace Zyn::EOM

namespace Zyn::Util::SystemUtils {
ZYN_VALUE_EXCEPTION(FileNoAccessException, icu::UnicodeString, "Zyn.Util.SystemUtils.FileNoAccessException",
                    0x7d20c4e9a13b4f85, 0xb6e1f03a7c52d914)
ZYN_VALUE_EXCEPTION(IncompatiblePathsException, icu::UnicodeString,
                    "Zyn.Util.SystemUtils.IncompatiblePathsException", 0x52e8b17f0c6a4d39, 0x84f3a9d2e07b1c65)
}  // namespace Zyn::Util::SystemUtils

namespace Zyn::Services::TypeRegistry {
ZYN_VALUE_EXCEPTION(TypeRegistryException, ::Zyn::ZynResult_22_3,
                    "Zyn.Services.TypeRegistry.TypeRegistryException", 0x19a6e3d4f82c4b07, 0xa3d85e1b6f904c2a)
}  // namespace Zyn::Services::TypeRegistry

namespace drovek::vorla::appfw {
ZYN_VALUE_EXCEPTION(UndoRedoFWException, ::Zyn::ZynResult_22_3, "drovek.vorla.appfw.UndoRedoFWException",
                    0xe4b7c1209d3f4a86, 0x8c52f7e0a41d6b39)
}  // namespace drovek::vorla::appfw

namespace Zyn::Framework::Reflection {
ZYN_VALUE_EXCEPTION(TypeCodeException, std::string, "Zyn.Framework.Reflection.TypeCodeException",
                    0x6f93d2a0b7e14c58, 0x91c4e7f3a2d05b16)
}  // namespace Zyn::Framework::Reflection

namespace drovek::vorla::plugin::baseplugin {
ZYN_VALUE_EXCEPTION(BaseEntitiesException, ::Zyn::ZynResult_22_3,
                    "drovek.vorla.plugin.baseplugin.BaseEntitiesException", 0x2b8e5f1ad6c34e90,
                    0xbf17a3c9e5024d78)
}  // namespace drovek::vorla::plugin::baseplugin

#undef ZYN_VALUE_EXCEPTION
// NOLINTEND(bugprone-macro-parentheses)

namespace Zyn {
namespace {
// One registration of each class per including source file; the kernel counts the repeats.
const ZynExceptionRegistration<EOM::DependencyManagerException> DependencyManagerExceptionRegistration;
const ZynExceptionRegistration<Util::SystemUtils::FileNoAccessException> FileNoAccessExceptionRegistration;
const ZynExceptionRegistration<Util::SystemUtils::IncompatiblePathsException>
    IncompatiblePathsExceptionRegistration;
const ZynExceptionRegistration<Services::TypeRegistry::TypeRegistryException>
    TypeRegistryExceptionRegistration;
const ZynExceptionRegistration<drovek::vorla::appfw::UndoRedoFWException> UndoRedoFWExceptionRegistration;
const ZynExceptionRegistration<Framework::Reflection::TypeCodeException> TypeCodeExceptionRegistration;
const ZynExceptionRegistration<drovek::vorla::plugin::baseplugin::BaseEntitiesException>
    BaseEntitiesExceptionRegistration;
}  // namespace
}  // namespace Zyn
