// The framework exception classes as the loaded library offers them to the kernel: registered by
// type name while the library is loaded, each registration withdrawn when it is unloaded, and an
// exception re-created by its name caught as its own class meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/zynexceptions.h"
#include "framework/kernel/zynexception.h"
#include "host/workbench/workbench.h"

namespace journeys_test {
namespace {

template <class E>
void expectRegisteredWhileLoaded() {
    const std::string name = E::exceptionTypeName;
    const int own = Zyn::ZynException_22::registrations(name);
    {
        host::Workbench bench;
        EXPECT_GT(Zyn::ZynException_22::registrations(name), own) << name;
        E source;
        source.setText("raised by name");
        try {
            Zyn::ZynException_22::raiseByTypeName(name, source);
        } catch (const E& caught) {
            EXPECT_EQ(caught.what(), "raised by name") << name;
            EXPECT_TRUE(caught.isThrown()) << name;
        } catch (...) {
            ADD_FAILURE() << name << " was not caught as itself";
        }
    }
    EXPECT_EQ(Zyn::ZynException_22::registrations(name), own) << name;
}

TEST(ExceptionJourney, TheLoadedLibraryRegistersEachClassByNameAndWithdrawsItOnUnload) {
    expectRegisteredWhileLoaded<Zyn::EOM::DependencyManagerException>();
    expectRegisteredWhileLoaded<Zyn::Util::SystemUtils::FileNoAccessException>();
    expectRegisteredWhileLoaded<Zyn::Util::SystemUtils::IncompatiblePathsException>();
    expectRegisteredWhileLoaded<Zyn::Services::TypeRegistry::TypeRegistryException>();
    expectRegisteredWhileLoaded<drovek::vorla::appfw::UndoRedoFWException>();
    expectRegisteredWhileLoaded<Zyn::Framework::Reflection::TypeCodeException>();
    expectRegisteredWhileLoaded<drovek::vorla::plugin::baseplugin::BaseEntitiesException>();
}

}  // namespace
}  // namespace journeys_test
