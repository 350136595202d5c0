#pragma once
// The panel data of a scenario's simulation settings: the number of modes the panel shows under
// "Modes", announced to the panel's handlers on every write.

#include <cstdint>
#include <string>

#include "plugins/modelingplugin/api/ipropertycommoninterface.h"

namespace drovek::vorla::plugin::modeling {

class ISimulationSettingsInterface : public IPropertyCommonInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISimulationSettings",
                                                        {0xbdbd19a6767f3860, 0x929e1de9d33456cc}};
    using ZynParent = IPropertyCommonInterface;

    // The panel's reset: 10 modes, announced by the service itself; answers true.
    virtual bool setDefaultValues() = 0;
    virtual std::int32_t getModes() = 0;
    // Stores any count and announces it with the sender; an empty sender tells nobody.
    virtual void setModes(const std::string& sender, std::int32_t modes) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
