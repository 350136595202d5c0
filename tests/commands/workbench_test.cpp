// The host's commands reach the registry of the library the workbench loaded, and only while it
// is loaded.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"

namespace host::testing {
namespace {

TEST(CommandsThroughTheLoadedLibrary, FindTheRegistryWhileTheLibraryIsLoaded) {
    {
        Workbench bench;
        EXPECT_NE(RegistryAccess::factory(), nullptr);
        EXPECT_FALSE(ServiceHelper::getBizLogicService().isNull());
    }
    EXPECT_EQ(RegistryAccess::factory(), nullptr);
}

}  // namespace
}  // namespace host::testing
