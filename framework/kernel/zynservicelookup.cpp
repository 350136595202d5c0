#include "framework/kernel/zynservicelookup.h"

#include <mutex>

#include "framework/kernel/zynfactory.h"

namespace Zyn::Framework {

namespace {

struct ProcessPublisher {
    std::mutex mutex;
    ZynSmartPointer<ZynIServicePublisherInterface> publisher;
};

ProcessPublisher& slot() {
    static ProcessPublisher held;
    return held;
}

// Whether the factory hands out the version asked for; a factory that names no version of its own
// hands out only to callers that ask for none.
bool servesVersion(const ZynSmartPointer<ZynIServiceFactoryInterface>& factory, const std::string& version) {
    if (version.empty()) {
        return true;
    }
    const auto* made = dynamic_cast<const ZynFactory_22_3*>(factory.target());
    return made != nullptr && made->interfaceVersion() == version;
}

}  // namespace

void setProcessPublisher_22(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher) {
    std::lock_guard lock(slot().mutex);
    slot().publisher = publisher;
}

ZynSmartPointer<ZynIServicePublisherInterface> processPublisher_22() {
    std::lock_guard lock(slot().mutex);
    return slot().publisher;
}

}  // namespace Zyn::Framework

namespace Zyn {

ZynIService getZynService_22(const std::string& name, const std::string& parameters,
                             const std::string& version) {
    const auto publisher = Framework::processPublisher_22();
    if (publisher.isNull() || name.empty()) {
        return {};
    }
    const auto factory = publisher->getFactory(name);
    if (factory.isNull() || !Framework::servesVersion(factory, version)) {
        return {};
    }
    ZynResult_22_3 result;
    return publisher->getService(name, parameters, result);
}

}  // namespace Zyn
