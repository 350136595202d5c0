#pragma once
// A named command of a host plug-in as a framework object. Its operations are declared with the
// command processor's users; the scripting layer already lists the type.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::appfw {

class ICmdCommandInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ICmdCommand",
                                                        {0xb7ad0c5eac874e9f, 0xbc22c9cd47dc58ef}};
    ~ICmdCommandInterface() override = default;
};

}  // namespace drovek::vorla::appfw
