#pragma once
// The application frame as the plug-ins see it: its boolean settings, the modes the application
// is in, and the option manager behind the preferences.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/options/zynioptionmanagerinterface.h"

namespace drovek::vorla::appfw {

class IFrameworkAccessInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IFrameworkAccess",
                                                        {0x5e2b7d14c0a93f68, 0x91c4e0f75b2d8a36}};

    // Fills `value` with the boolean setting `key` ("DROVEK_ENABLE_MULTI_INSTANCES"); a key that is
    // not a boolean setting answers failure and leaves `value` alone.
    virtual Zyn::ZynResult_22_3 getBooleanOption(const std::string& key, bool& value) = 0;
    // True while the application is in the mode `mode` ("DRESSUP_MODE").
    virtual bool isInMode(const std::string& mode) = 0;
    virtual Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface> getOptionManager() = 0;

    // The application's side: entering and leaving a mode (repeats are harmless).
    virtual void setMode(const std::string& mode, bool on) = 0;
};

}  // namespace drovek::vorla::appfw
