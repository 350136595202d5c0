/*
 * Loads small test libraries through ZynComponentLibrary and the plainer ZynLibraryLoader. A
 * component is first loaded, then started with a publisher, and its services are then found by
 * name through that publisher.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynpublisher.h"

using namespace Zyn;
using namespace Zyn::Framework;

TEST(Loader, ComponentIsStartedAndPublishesItsFactory) {
    ZynComponentLibrary component;
    ASSERT_TRUE(component.load(TEST_COMPONENT_PATH)) << component.error();
    EXPECT_EQ(component.info("Name"), "test.Counter");
    // An unknown key gives an empty string and no error.
    EXPECT_EQ(component.info("?"), "");

    const auto publisher = makeObject<ZynServicePublisher>();
    EXPECT_EQ(component.init(ZynSmartPointer<ZynIServicePublisherInterface>(publisher)), 0);
    ZynResult_22_3 result;
    const ZynIService service = publisher->getService("test.Counter", "", result);
    ASSERT_FALSE(service.isNull());
    EXPECT_EQ(service->getName(), "test.Counter:CounterService");
    EXPECT_EQ(publisher->getFactory("test.Counter")->getName(), "test.Counter:CounterFactory");

    ZynSequence<std::string> table{"kept", "elsewhere"};
    // This copy must keep its two entries when the call below empties table, even if both shared
    // their storage until then.
    const ZynSequence<std::string> other(table);
    EXPECT_TRUE(component.serviceVersionTable(table));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(other.size(), 2U);
}

TEST(Loader, UnloadLetsThePublishedFactoriesGoFirst) {
    // Declared outside the block to outlive the component. The factories' code lives in the
    // library, so a reference released after the unload would call into unmapped memory.
    const auto publisher = makeObject<ZynServicePublisher>();
    {
        ZynComponentLibrary component;
        ASSERT_TRUE(component.load(TEST_COMPONENT_PATH));
        component.init(ZynSmartPointer<ZynIServicePublisherInterface>(publisher));
        EXPECT_EQ(publisher->publishedNames().size(), 1U);
    }
    EXPECT_TRUE(publisher->publishedNames().empty());
}

TEST(Loader, MissingLibraryOrMissingExportsAreRefused) {
    ZynComponentLibrary missing;
    EXPECT_FALSE(missing.load("/nonexistent/libnothing.so"));
    EXPECT_FALSE(missing.error().empty());
    // Without a loaded library init reports failure, and does so even with an empty publisher.
    EXPECT_EQ(missing.init({}), ZynStatusFailure);
    EXPECT_EQ(missing.info("Name"), "");

    ZynComponentLibrary plain;
    // The file is a real library, but it lacks the component exports, so it is refused and does
    // not count as loaded.
    EXPECT_FALSE(plain.load(TEST_NOT_A_COMPONENT_PATH));
    EXPECT_NE(plain.error().find("not a component"), std::string::npos);
    EXPECT_FALSE(plain.isLoaded());
}

TEST(Loader, FindsExportedFunctions) {
    ZynLibraryLoader loader;
    ASSERT_TRUE(loader.open(TEST_NOT_A_COMPONENT_PATH));
    const auto function = loader.function<int (*)()>("notAComponent");
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function(), 1);
    EXPECT_EQ(loader.symbol("absent"), nullptr);
    EXPECT_FALSE(loader.error().empty());
}
