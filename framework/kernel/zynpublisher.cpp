#include "framework/kernel/zynpublisher.h"

#include <algorithm>

namespace Zyn::Framework {

ZynServicePublisher::~ZynServicePublisher() = default;

ZynResult_22_3 ZynServicePublisher::publish(const std::string& name,
                                            const ZynSmartPointer<ZynIServiceFactoryInterface>& factory) {
    if (factory.isNull()) {
        return ZynResult_22_3(ZynStatusFailure, "A service is published with a factory");
    }
    std::lock_guard lock(mutex_);
    if (name.empty()) {
        refused_.push_back(factory);
        return ZynResult_22_3(ZynStatusFailure, "A service is published under a name");
    }
    const bool taken = std::any_of(factories_.begin(), factories_.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (taken) {
        // The refused factory has no other holder (a factory is handed over at its construction),
        // so it is kept until shut-down instead of vanishing under its own constructor.
        refused_.push_back(factory);
        return ZynResult_22_3(ZynStatusFailure, "The service " + name + " is published already");
    }
    factories_.emplace_back(name, factory);
    return ZynResult_22_3();
}

ZynResult_22_3 ZynServicePublisher::unpublish(const std::string& name) {
    ZynSmartPointer<ZynIServiceFactoryInterface> factory;
    {
        std::lock_guard lock(mutex_);
        const auto it = std::find_if(factories_.begin(), factories_.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        if (it == factories_.end()) {
            return ZynResult_22_3(ZynStatusFailure, "The service " + name + " is not published");
        }
        factory = it->second;
        factories_.erase(it);
    }
    factory->orphanFactory();
    return ZynResult_22_3();
}

ZynSmartPointer<ZynIServiceFactoryInterface> ZynServicePublisher::getFactory(const std::string& name) {
    std::lock_guard lock(mutex_);
    for (const auto& [published, factory] : factories_) {
        if (published == name) {
            return factory;
        }
    }
    return {};
}

ZynIService ZynServicePublisher::getService(const std::string& name, const std::string& parameters,
                                            ZynResult_22_3& result) {
    {
        std::lock_guard lock(mutex_);
        lastParameters_ = parameters;
    }
    const auto factory = getFactory(name);
    if (factory.isNull()) {
        result = ZynResult_22_3(ZynStatusFailure, "No service is published as " + name);
        return {};
    }
    // The factory may publish or look up further services, so it is asked without the lock.
    return factory->getServiceInstance(parameters, result);
}

ZynResult_22_3 ZynServicePublisher::getService(const std::string& name, const std::string& parameters,
                                               ZynIService& out) {
    ZynResult_22_3 result;
    out = getService(name, parameters, result);
    return result;
}

std::vector<std::string> ZynServicePublisher::publishedNames() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& entry : factories_) {
        names.push_back(entry.first);
    }
    return names;
}

void ZynServicePublisher::shutdown() {
    std::vector<std::pair<std::string, ZynSmartPointer<ZynIServiceFactoryInterface>>> factories;
    std::vector<ZynSmartPointer<ZynIServiceFactoryInterface>> refused;
    {
        std::lock_guard lock(mutex_);
        factories.swap(factories_);
        refused.swap(refused_);
    }
    for (auto& factory : refused) {
        factory->orphanFactory();
    }
    while (!factories.empty()) {
        factories.back().second->orphanFactory();
        factories.pop_back();
    }
}

std::size_t ZynServicePublisher::refusedFactories() {
    std::lock_guard lock(mutex_);
    return refused_.size();
}

std::string ZynServicePublisher::lastParameters() {
    std::lock_guard lock(mutex_);
    return lastParameters_;
}

}  // namespace Zyn::Framework
