#pragma once
// The service behind the one-call modes analysis of a part instance or an assembly
// representation, and the publishing of the scenario such an analysis left.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/commands/icmdcommandinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIModeAnalysisBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIModeAnalysisBizLogic", {0x4d8618e794413d1f, 0x86350d6d76e49939}};
    // Analyses the first target (a part instance, else an assembly representation) for the number
    // of modes; failure for no target.
    virtual Zyn::ZynResult_22_3 runModeAnalysis(const host::EntityReferenceSequence& targets,
                                                std::uint32_t modes) = 0;
    // The host command the analyses run under; the one held already changes nothing.
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Publishes the scenario an analysis of the target left (5004); failure when there is none.
    virtual Zyn::ZynResult_22_3 publishModalAnalysisScenario(const host::EntityReference& target) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
