#pragma once
// Process-wide conveniences of the application frame's plug-in support: a service provider, set from
// a service of the component, through which code that holds no service looks services up by name; the
// current model of the host's persistence framework; and a scoped lock on that model.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/session/persistence.h"

namespace drovek::vorla::appfw {

class ServiceProviderHelper {
  public:
    ServiceProviderHelper() = delete;

    // Makes the provider of `service` the process-wide one, holding one reference to it, and releases
    // the previous one. A null service is the failure status and changes nothing.
    static Zyn::ZynResult_22_3 setServiceProvider(Zyn::Framework::ZynIServiceAccess* service);
    // Releases the process-wide provider when `service` is the one that set it last, so that the
    // provider goes with the service that installed it.
    static void withdrawServiceProvider(const Zyn::Framework::ZynIServiceAccess* service) noexcept;
    // Looks a service up through the process-wide provider; empty when no provider is set (which is
    // reported in the host's log) or the provider has no such service.
    static Zyn::ZynIService getService(const std::string& name, const std::string& parameters);

    // The current model of the persistence framework in `model`. A failure of the framework or the
    // session is answered unchanged; no persistence framework, no session or no model is the
    // failure status, with `model` left empty.
    static Zyn::ZynResult_22_3 getCurrentModel(
        Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface>& model);
    // A holder of the current model's lock of `kind`, which lasts as long as the holder; empty when
    // there is no model or the model gives no lock.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IScopedLockInterface> getModelScopedLock(
        std::uint32_t kind);
};

}  // namespace drovek::vorla::appfw
