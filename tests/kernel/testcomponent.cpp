// A small component for the loader's tests: one shared service published by its factory.
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynfactory.h"
#include "framework/kernel/zynserviceaccess.h"

namespace {

using namespace Zyn;
using namespace Zyn::Framework;

// The smallest possible service: it adds only a name to what the framework's base class offers.
class CounterService : public ZynServiceAccess_22_3 {
  public:
    // Always tracked, so its factory counts it for as long as it lives.
    explicit CounterService(ZynIFactoryAccess* access) : ZynServiceAccess_22_3(access, true) {}
    std::string getName() override { return "test.Counter:CounterService"; }
};

class CounterFactory : public ZynFactory_22_3 {
  public:
    // The flag true makes the service shared, so repeated requests answer one instance.
    explicit CounterFactory(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher)
        : ZynFactory_22_3(publisher, "test.Counter", true, std::string(), std::string(),
                          "0123456789abcdeffedcba9876543210;") {}
    std::string getName() override { return "test.Counter:CounterFactory"; }
    ZynIServiceAccess* createService(ZynIFactoryAccess* access) override {
        return new CounterService(access);
    }
    std::string getProperty(const std::string&) override { return {}; }
};

}  // namespace

// C linkage keeps the symbol name unmangled and default visibility keeps it exported, so it can be
// found by name in the built library.
extern "C" __attribute__((visibility("default"))) int Zyn_Comp_Init(
    const ZynSmartPointer<ZynIServicePublisherInterface>& publisher) {
    // The pointer is not kept, because constructing the factory is what publishes it.
    new CounterFactory(publisher);
    return 0;
}

// The framework's entry point takes the key by value and answers a C++ string.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
// NOLINTNEXTLINE(performance-unnecessary-value-param)
extern "C" __attribute__((visibility("default"))) std::string Zyn_Comp_Info(std::string key) {
    // Answers one key; a different one gets an empty string, not an error.
    return key == "Name" ? "test.Counter" : std::string();
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

extern "C" __attribute__((visibility("default"))) void Zyn_Get_ServiceVersionTable(
    ZynSequence<std::string>& table) {
    // Drops whatever the caller's table held, so this component reports no service versions.
    table.clear();
}
