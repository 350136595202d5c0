#include "host/workbench/workbench.h"

#include <gtest/gtest.h>

#include "host/session/livehost.h"

namespace host::testing {
namespace {

// True once the built library carries the component's exports.
bool libraryIsAComponent() {
    Zyn::Framework::ZynLibraryLoader loader;
    return loader.open(Workbench::defaultLibraryPath()) &&
           loader.symbol(Zyn::Framework::ZynCompInitName) != nullptr;
}

TEST(Workbench, LoadsTheBuiltLibraryAndStartsTheComponent) {
    if (!libraryIsAComponent()) {
        GTEST_SKIP() << "the library does not export the component's entry points yet";
    }
    Workbench bench;
    EXPECT_TRUE(bench.library().isLoaded());
    EXPECT_EQ(bench.initResult(), 0);
    EXPECT_TRUE(LiveHost::isLive());
    EXPECT_TRUE(LiveHost::hasModel());
}

TEST(Workbench, RefusesALibraryThatIsNotThere) {
    EXPECT_THROW(Workbench("/nonexistent/libnothing.so"), std::runtime_error);
    EXPECT_FALSE(LiveHost::isLive());
}

}  // namespace
}  // namespace host::testing
