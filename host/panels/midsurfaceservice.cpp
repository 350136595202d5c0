/*
 * Keeps a single mid-surface mode for the process and answers queries about it through stateless
 * service objects, so a service handed out earlier still reports the current mode.
 */
#include "host/api/panels/midsurfaceservice.h"

#include "framework/kernel/zynobjectimpl.h"

namespace host {
namespace {

MidSurfaceMode& liveMode() {
    static MidSurfaceMode mode;
    return mode;
}

class MidSurfService final : public Zyn::Framework::ZynObjectImpl<ZynIMidSurfServiceInterface> {
  public:
    bool isMidSurfaceModeOn() override { return MidSurfaceMode::instance().isOn(); }
};

}  // namespace

MidSurfaceMode& MidSurfaceMode::instance() {
    return liveMode();
}

void MidSurfaceMode::startFresh() {
    // Assigning in place keeps references taken from instance() valid.
    liveMode() = MidSurfaceMode();
}

Zyn::ZynIService getMidSurfService() {
    return Zyn::ZynSmartPointer<ZynIMidSurfServiceInterface>(new MidSurfService());
}

}  // namespace host
