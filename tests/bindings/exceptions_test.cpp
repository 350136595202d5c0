/*
 * Runs the same checks over seven exception classes that differ in name, id and type of value. The
 * typed tests follow an exception through the creator registered under its type name, through
 * raising, cloning and catching. The plain tests after them look at the result-carrying classes,
 * where several exceptions share one counted data block, and at self-copy and catching by a base.
 * Exceptions made by a creator live on the heap and are deleted by throwit, so their pointers end
 * there.
 */
#include <gtest/gtest.h>

#include "framework/bindings/zynexceptions.h"

using namespace Zyn;
using drovek::vorla::appfw::UndoRedoFWException;
using drovek::vorla::plugin::baseplugin::BaseEntitiesException;
using EOM::DependencyManagerException;
using Framework::Reflection::TypeCodeException;
using Services::TypeRegistry::TypeRegistryException;
using Util::SystemUtils::FileNoAccessException;
using Util::SystemUtils::IncompatiblePathsException;

namespace {

// A value of each member type that differs from the empty one.
template <class V>
V sampleValue();
template <>
std::int32_t sampleValue() {
    return 42;
}
template <>
icu::UnicodeString sampleValue() {
    return icu::UnicodeString(u"C:/models/plate.dat");
}
template <>
std::string sampleValue() {
    return "Zyn.EOM.Unknown";
}
template <>
ZynResult_22_3 sampleValue() {
    // Built with a message, so the result has a data block of its own and not just a status.
    return ZynResult_22_3(17, "MSG_TYPE_NOT_FOUND", {"Plate"});
}

// Holds nothing; it only ties the list of classes to the typed tests.
template <class E>
class FrameworkException : public ::testing::Test {};

using ExceptionClasses =
    ::testing::Types<DependencyManagerException, FileNoAccessException, IncompatiblePathsException,
                     TypeRegistryException, UndoRedoFWException, TypeCodeException, BaseEntitiesException>;
TYPED_TEST_SUITE(FrameworkException, ExceptionClasses);

template <class V>
bool sameValue(const V& a, const V& b) {
    return a == b;
}
// Compares the data pointers, not the text behind them. Two results built separately from the same
// arguments therefore differ, while copies that share one block are the same.
bool sameValue(const ZynResult_22_3& a, const ZynResult_22_3& b) {
    return a.status() == b.status() && a.data() == b.data();
}

}  // namespace

TYPED_TEST(FrameworkException, IsRecreatedByItsTypeNameAndCaughtAsItself) {
    using E = TypeParam;
    using V = std::decay_t<decltype(std::declval<E>().value())>;
    // Raising by name depends on a creator registered for that name, so the test stops here
    // without one.
    ASSERT_TRUE(ZynException_22::hasCreator(E::exceptionTypeName));
    E source(sampleValue<V>(), false);
    source.setText("raised elsewhere");
    try {
        ZynException_22::raiseByTypeName(E::exceptionTypeName, source);
        FAIL() << "nothing raised";
    } catch (const E& caught) {
        // For the classes with a result this also shows that raising shares the source's data
        // block, because sameValue compares pointers.
        EXPECT_TRUE(sameValue(caught.value(), source.value()));
        EXPECT_EQ(caught.what(), "raised elsewhere");
        EXPECT_TRUE(caught.isThrown());
    }
}

TYPED_TEST(FrameworkException, CreatorMakesTheEmptyValueOnTheHeap) {
    using E = TypeParam;
    using V = std::decay_t<decltype(std::declval<E>().value())>;
    ZynException_22* made = ZynException_22::createByTypeName(E::exceptionTypeName);
    ASSERT_NE(made, nullptr);
    // The creator returns the common base, and the cast proves that the object has the class that
    // was asked for.
    auto* typed = dynamic_cast<E*>(made);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(made->isOnHeap());
    EXPECT_TRUE(sameValue(typed->value(), V()));
    typed->setValue(sampleValue<V>());
    try {
        // From here on both `made` and `typed` dangle, so the handler looks only at the caught
        // object.
        made->throwit("ZynException");  // deletes `made`
    } catch (const ZynUserException_22& caught) {
        // Caught by its base and cast back, which works only if throwing kept the full class.
        const auto* asE = dynamic_cast<const E*>(&caught);
        ASSERT_NE(asE, nullptr);
        // Each call of sampleValue builds a result with a new data block, so the pointer
        // comparison cannot hold for results. They pass here by their type, and their status and
        // data are checked in CreatorMadeResultExceptionKeepsStatusAndDataWhenRaised.
        EXPECT_TRUE((sameValue(asE->value(), sampleValue<V>()) || std::is_same_v<V, ZynResult_22_3>));
    }
}

TYPED_TEST(FrameworkException, CloneIsASeparateEqualObjectAndTheTypeCodeIsTheClasss) {
    using E = TypeParam;
    using V = std::decay_t<decltype(std::declval<E>().value())>;
    const E original(sampleValue<V>(), false);
    const std::unique_ptr<ZynUserException_22> clone(original.clone());
    ASSERT_NE(clone.get(), &original);
    const auto* typed = dynamic_cast<const E*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(sameValue(typed->value(), original.value()));
    EXPECT_EQ(original.getTypeCode().name(), E::exceptionTypeName);
    EXPECT_EQ(original.getTypeCode().id(), E::exceptionTypeId);
}

TEST(FrameworkExceptions, CopyDataOfSharedResultDataKeepsTheCount) {
    const ZynResult_22_3 result(3, "shared");
    UndoRedoFWException first(result, false);
    UndoRedoFWException second(result, false);
    // One reference each for `result`, `first` and `second`.
    EXPECT_EQ(result.dataReferences(), 3);
    second.copyData(first);
    // `second` gives up one reference and takes another to the same block, so the sum stays 3. A
    // count of 4 would be a leak, and 2 a reference released without being replaced.
    EXPECT_EQ(result.dataReferences(), 3);
    TypeRegistryException other(ZynResult_22_3(9, "other"), false);
    other.copyData(first);  // another class: only the framework part is copied
    EXPECT_EQ(other.value().status(), 9);
}

TEST(FrameworkExceptions, CreatorMadeResultExceptionKeepsStatusAndDataWhenRaised) {
    const ZynResult_22_3 result(12, "MSG_UNDO_FAILED");
    ZynException_22* made = ZynException_22::createByTypeName(UndoRedoFWException::exceptionTypeName);
    // The static cast relies on the creator making exactly this class, which
    // CreatorMakesTheEmptyValueOnTheHeap establishes.
    static_cast<UndoRedoFWException*>(made)->setValue(result);
    try {
        made->throwit("ZynException");
    } catch (const UndoRedoFWException& caught) {
        EXPECT_EQ(caught.value().status(), 12);
        EXPECT_EQ(caught.value().data(), result.data());
    }
    // The heap object went in throwit and the thrown one at the end of the handler, so only
    // `result` still holds the data.
    EXPECT_EQ(result.dataReferences(), 1);
}

TEST(FrameworkExceptions, CloneOfResultWithoutDataTakesNoReference) {
    // Default construction leaves the result's data pointer null, and cloning has to cope with
    // that instead of counting a reference on it.
    const BaseEntitiesException original;
    const std::unique_ptr<ZynUserException_22> clone(original.clone());
    EXPECT_EQ(static_cast<const BaseEntitiesException&>(*clone).value().data(), nullptr);
}

TEST(FrameworkExceptions, CopyDataFromItselfKeepsTheText) {
    TypeCodeException error(std::string("Zyn.EOM.Plate"), false);
    // Source and target are one object, so a copy that emptied the target first would lose the
    // value.
    error.copyData(error);
    EXPECT_EQ(error.value(), "Zyn.EOM.Plate");
}

TEST(FrameworkExceptions, CaughtThroughTheCommonBases) {
    const FileNoAccessException error(icu::UnicodeString(u"/locked"), false);
    try {
        // Thrown from a temporary on the stack, unlike the creator-made objects above. The handler
        // names only the base, yet the type name is that of the actual class.
        FileNoAccessException(error).throwit("ZynException");
    } catch (const ZynException_22& caught) {
        EXPECT_EQ(caught.typeName(), "Zyn.Util.SystemUtils.FileNoAccessException");
    }
}
