// Journeys through the built plug-in, loaded with the kernel's loader: the framework exception
// classes that the plug-in registers while it is loaded, and its services found by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/bindings/zynexceptions.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynpublisher.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "framework/kernel/zynservicelookup.h"

using namespace Zyn;
using namespace Zyn::Framework;

namespace {

struct LoadedLibrary : ::testing::Test {
    ZynComponentLibrary component;
    ZynSmartPointer<ZynServicePublisher> publisher = makeObject<ZynServicePublisher>();

    void SetUp() override {
        const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
        ASSERT_NE(path, nullptr) << "the test runs with the built plug-in";
        ASSERT_TRUE(component.load(path)) << component.error();
        ASSERT_EQ(component.init(ZynSmartPointer<ZynIServicePublisherInterface>(publisher)), 0);
    }
    void TearDown() override { component.unload(); }
};

}  // namespace

TEST_F(LoadedLibrary, PlugInsExceptionClassesAreRecreatedByName) {
    const char* names[] = {
        "Zyn.EOM.DependencyManagerException",
        "Zyn.Util.SystemUtils.FileNoAccessException",
        "Zyn.Util.SystemUtils.IncompatiblePathsException",
        "Zyn.Services.TypeRegistry.TypeRegistryException",
        "drovek.vorla.appfw.UndoRedoFWException",
        "Zyn.Framework.Reflection.TypeCodeException",
        "drovek.vorla.plugin.baseplugin.BaseEntitiesException",
    };
    // The plug-in's source files register each class while it is loaded and withdraw when it goes.
    std::vector<int> loaded;
    for (const char* name : names) {
        loaded.push_back(ZynException_22::registrations(name));
        EXPECT_EQ(getCachedTypeCode_22_3(name, false).name(), name);
    }
    component.unload();
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_GT(loaded[i], ZynException_22::registrations(names[i])) << names[i];
    }
    ASSERT_TRUE(component.load(std::getenv("MODELING_BIZLOGIC_LIBRARY")));
    const drovek::vorla::appfw::UndoRedoFWException source(ZynResult_22_3(4, "MSG_UNDO_FAILED"), false);
    try {
        ZynException_22::raiseByTypeName(source.typeName(), source);
    } catch (const drovek::vorla::appfw::UndoRedoFWException& caught) {
        EXPECT_EQ(caught.value().status(), 4);
    }
}

// A service is found by name where the component published its own, as long as the component is
// loaded, and only in the version asked for.
TEST_F(LoadedLibrary, ServicesAreFoundByNameWhereTheComponentPublishedThem) {
    constexpr const char* RegistryName = "drovek.vorla.plugin.modeling.BizLogic";
    {
        // The handles go before the library does.
        const ZynIService registry = getZynService_22(RegistryName, "", "");
        ASSERT_FALSE(registry.isNull());
        ZynResult_22_3 result;
        EXPECT_EQ(registry.target(), publisher->getService(RegistryName, "", result).target());
    }
    EXPECT_TRUE(getZynService_22(RegistryName, "", "no such version").isNull());
    EXPECT_TRUE(getZynService_22("no.such.Service", "", "").isNull());
    EXPECT_TRUE(getZynService_22("", "", "").isNull());

    component.unload();
    EXPECT_TRUE(getZynService_22(RegistryName, "", "").isNull());
}
