#pragma once
// The framework's service publisher: factories published by name, lookups answered by asking the
// factory for an instance, and at shut-down every factory let go, last published first. It is
// also a service provider, so that services can look each other up through it.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

class ZynServicePublisher
    : public ZynObjectImpl<ZynIServicePublisherInterface, ZynIServiceProviderInterface> {
  public:
    ZynServicePublisher() = default;

    ZynResult_22_3 publish(const std::string& name,
                           const ZynSmartPointer<ZynIServiceFactoryInterface>& factory) override;
    ZynResult_22_3 unpublish(const std::string& name) override;
    ZynSmartPointer<ZynIServiceFactoryInterface> getFactory(const std::string& name) override;
    ZynIService getService(const std::string& name, const std::string& parameters,
                           ZynResult_22_3& result) override;
    ZynResult_22_3 getService(const std::string& name, const std::string& parameters,
                              ZynIService& out) override;
    std::vector<std::string> publishedNames() override;
    void shutdown() override;

    std::string getName() override { return "Zyn.Framework.ZynServicePublisher"; }
    // Factories whose publication was refused, kept until shut-down.
    std::size_t refusedFactories();
    // The parameters of the last lookup, as they arrived.
    std::string lastParameters();

  protected:
    ~ZynServicePublisher() override;

  private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, ZynSmartPointer<ZynIServiceFactoryInterface>>> factories_;
    std::vector<ZynSmartPointer<ZynIServiceFactoryInterface>> refused_;
    std::string lastParameters_;
};

}  // namespace Zyn::Framework
