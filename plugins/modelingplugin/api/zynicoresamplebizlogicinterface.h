#pragma once
// The service behind the core-sample probe of composites: its panel's named events, and the
// markers it stands on each zone of a list (at the node of the zone's mesh nearest the zone's
// middle) until they are cleared.

#include <string>

#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/composites/compositezone.h"

namespace drovek::vorla::plugin::modeling {

class ZynICoreSampleBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynICoreSampleBizLogic",
                                                        {0x44ad0f09d7363db8, 0xa9436935cd7d38d0}};
    // A named event of the probe's panel; names the probe does not know do nothing.
    virtual void onPanelEvent(std::string name) = 0;
    virtual void showZoneSamples(const Zyn::EOM::IEOMCompositeZoneSequence& zones) = 0;
    virtual void clearZoneSamples() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
