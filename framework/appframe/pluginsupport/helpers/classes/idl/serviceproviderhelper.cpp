#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"

#include <atomic>

#include "host/api/logging/loghelper.h"

namespace drovek::vorla::appfw {
namespace {

// The process-wide provider, holding one reference, and the service that set it.
std::atomic<Zyn::Framework::ZynIServiceProviderInterface*> currentProvider{nullptr};
std::atomic<const Zyn::Framework::ZynIServiceAccess*> providerSetter{nullptr};

void releaseProvider(Zyn::Framework::ZynIServiceProviderInterface* provider) noexcept {
    if (provider != nullptr) {
        (void)provider->releaseReference();
    }
}

// A lookup before any provider was set breaks the helper's precondition; the call goes on.
void reportMissingProvider() {
    host::LogHelper::instance().logMessage(static_cast<int>(host::LogLevel::Error), "%s:%d: %s", __FILE__,
                                           __LINE__, "m_zynServiceProvider != NULLSP");
}

}  // namespace

Zyn::ZynResult_22_3 ServiceProviderHelper::setServiceProvider(Zyn::Framework::ZynIServiceAccess* service) {
    if (service == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto provider = service->getZynIServiceProvider();
    Zyn::Framework::ZynIServiceProviderInterface* held = provider.get();
    if (held != nullptr) {
        held->addReference();
    }
    providerSetter.store(service);
    releaseProvider(currentProvider.exchange(held));
    return Zyn::ZynResult_22_3();
}

void ServiceProviderHelper::withdrawServiceProvider(
    const Zyn::Framework::ZynIServiceAccess* service) noexcept {
    const Zyn::Framework::ZynIServiceAccess* expected = service;
    if (service != nullptr && providerSetter.compare_exchange_strong(expected, nullptr)) {
        releaseProvider(currentProvider.exchange(nullptr));
    }
}

Zyn::ZynResult_22_3 ServiceProviderHelper::getCurrentModel(
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface>& model) {
    const auto& persistence = ServiceCacheAppFrame::PFW_;
    // Without a persistence framework there is no session to ask.
    if (persistence.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPersistenceSessionInterface> session;
    Zyn::ZynResult_22_3 result = persistence->getCurrentSession(session);
    if (!result.isOk()) {
        return result;
    }
    if (session.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    result = session->getCurrentModel(model);
    if (!result.isOk()) {
        return result;
    }
    return model.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IScopedLockInterface>
ServiceProviderHelper::getModelScopedLock(std::uint32_t kind) {
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IScopedLockInterface> lock;
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface> model;
    (void)getCurrentModel(model);
    if (!model.isNull()) {
        (void)model->getScopedLock(kind, lock);
    }
    return lock;
}

Zyn::ZynIService ServiceProviderHelper::getService(const std::string& name, const std::string& parameters) {
    Zyn::ZynIService answer;
    Zyn::Framework::ZynIServiceProviderInterface* provider = currentProvider.load();
    if (provider == nullptr) {
        reportMissingProvider();
        return answer;
    }
    (void)provider->getService(name, parameters, answer);
    return answer;
}

}  // namespace drovek::vorla::appfw
