#pragma once
// The registry service's beam lookup: the data service behind the beam-section panel.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class BeamSectionDataServiceBase;

class ZynIBeamBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIBeamBizLogic",
                                                        {0xf39485bb760c3a15, 0xa0185345836eb4f7}};

    // The beam tools' section data service, or null while they are not filed.
    virtual BeamSectionDataServiceBase* getBeamSectionDataService() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
