// The component's three entry points, the only symbols the library exports.

#include <string>

// The framework exception classes are declared here, so the component registers their creators
// with the kernel while it is loaded.
#include "framework/bindings/zynexceptions.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/generated/componentinfo.h"

#define ZYN_COMPONENT_EXPORT extern "C" __attribute__((visibility("default")))

using drovek::vorla::plugin::modeling::generated::BizLogicFactory;

// Starts the component: its factory publishes itself with `publisher`, which holds it from then on.
ZYN_COMPONENT_EXPORT int Zyn_Comp_Init(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher) {
    // The handle keeps the factory alive until the publisher has taken its own reference, and lets it
    // go when there is no publisher to take one.
    const Zyn::ZynSmartPointer<BizLogicFactory> factory(new BizLogicFactory(publisher));
    return 0;
}

// The framework calls its entry points with C++ types under C names, and hands the key over by value.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
ZYN_COMPONENT_EXPORT std::string Zyn_Comp_Info(
    std::string key) {  // NOLINT(performance-unnecessary-value-param)
    return drovek::vorla::plugin::modeling::generated::getComponentInfo(key);
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// The component keeps no service versions: the table is left empty. A table that shares its storage
// with other sequences gets storage of its own, and the others keep their elements.
ZYN_COMPONENT_EXPORT void Zyn_Get_ServiceVersionTable(Zyn::ZynSequence<std::string>& table) {
    table.clear();
}
