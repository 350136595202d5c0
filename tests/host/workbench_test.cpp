#include "host/workbench/workbench.h"

#include <gtest/gtest.h>

#include "host/session/livehost.h"

namespace host::testing {
namespace {

TEST(Workbench, LoadsTheBuiltLibraryAndStartsTheComponent) {
    Workbench bench;
    EXPECT_TRUE(bench.library().isLoaded());
    EXPECT_EQ(bench.initResult(), 0);
    EXPECT_TRUE(LiveHost::isLive());
    EXPECT_TRUE(LiveHost::hasModel());
    ASSERT_FALSE(bench.registry().isNull());
    EXPECT_EQ(bench.registry()->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");
}

TEST(Workbench, RefusesALibraryThatIsNotThere) {
    EXPECT_THROW(Workbench("/nonexistent/libnothing.so"), std::runtime_error);
    EXPECT_FALSE(LiveHost::isLive());
}

}  // namespace
}  // namespace host::testing
