#pragma once
// The built plug-in, opened with the framework's loader and started with a fresh publisher, as the
// host starts it. Handles into the library must go before the fixture unloads it.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"

namespace registry_test {

inline constexpr const char* registryServiceName = "drovek.vorla.plugin.modeling.BizLogic";

inline std::string builtLibraryPath() {
    const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    return path != nullptr ? path : "";
}

class LoadedComponent : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(library.load(builtLibraryPath())) << library.error();
        publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    }
    // The publisher lets the component's factories go while the library's code is still there.
    void TearDown() override {
        publisher->shutdown();
        library.unload();
    }

    // Starts the component and answers what its init export returned.
    int start() { return library.init(publisher); }

    // The registry service, asked for as the host asks for it.
    Zyn::ZynIService registryService() {
        Zyn::ZynResult_22_3 result;
        Zyn::ZynIService service = publisher->getService(registryServiceName, "", result);
        EXPECT_TRUE(result.isOk()) << result.message();
        return service;
    }

    Zyn::Framework::ZynComponentLibrary library;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynServicePublisher> publisher;
};

// The component started, with the registry service the host asks for.
class RegistryService : public LoadedComponent {
  protected:
    void SetUp() override {
        LoadedComponent::SetUp();
        ASSERT_EQ(start(), 0);
        service = registryService();
        ASSERT_FALSE(service.isNull());
    }
    void TearDown() override {
        service.release();
        LoadedComponent::TearDown();
    }

    Zyn::ZynIService service;
};

}  // namespace registry_test
