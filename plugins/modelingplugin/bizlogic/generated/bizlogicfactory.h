#pragma once
// The component's one service factory, made when the framework starts the component. It publishes
// itself as "drovek.vorla.plugin.modeling.BizLogic" and makes a registry service whenever the
// framework asks it for an instance; from its construction on, the framework holds and manages it.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynfactory.h"

namespace drovek::vorla::plugin::modeling::generated {

// The service's id in hexadecimal, its encoded type record and ";", as the framework reads it.
extern const char* const RegistryServiceDescriptor;

class BizLogicFactory final : public Zyn::Framework::ZynFactory_22_3 {
  public:
    explicit BizLogicFactory(
        const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher);

    std::string getName() override;
    // A new registry service on `factoryAccess`, answered by its primary interface.
    Zyn::Framework::ZynIServiceAccess* createService(
        Zyn::Framework::ZynIFactoryAccess* factoryAccess) override;
    // The factory has no properties: every name, "MajorVersion" and "MinorVersion" included,
    // answers the empty string. That is a true answer, not a stand-in: the factory is published
    // with empty interface and implementation versions and sets no property, and the component's
    // versions are answered by `Zyn_Comp_Info`.
    std::string getProperty(const std::string& name) override;

  private:
    ~BizLogicFactory() override;
};

}  // namespace drovek::vorla::plugin::modeling::generated
