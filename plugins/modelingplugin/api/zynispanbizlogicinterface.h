#pragma once
// The service behind the beam-span tool: the span panel's property changes, and the creation of
// spans along picked edges, which hands back the undo/redo command the host stacks.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynISpanBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynISpanBizLogic",
                                                        {0xddfce8cee257354b, 0xab647b77691498e6}};
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    // The span panel changed the property of that name; the tool reacts while it is running.
    virtual void onPanelPropertyChanged(std::string name) = 0;
    // One span along each edge of the bundle's "edges", each assigned to its edge, the spans the new
    // ones displaced removed; `created` takes the new spans.
    virtual Zyn::ZynResult_22_3 createSpan(const Zyn::CmdParameters& parameters, appfw::IEntities& created,
                                           Command& command) = 0;
    // The bundle's values given to the span (one edge at most): it moves to the edge given when that
    // is not its own.
    virtual Zyn::ZynResult_22_3 editSpan(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& span,
                                         const Zyn::CmdParameters& parameters, Command& command) = 0;
    // The spans turned the other way, in one command: the edges of ordinary spans flipped, the
    // bodies of swept spans swept again the other way; the answer carries the text shown.
    virtual Zyn::ZynResult_22_3 reverseSpans(const appfw::IEntities& spans, Command& command) = 0;
    // The bodies of the swept spans among the entities swept again (seen from the edge's other end
    // when `reverse`), in one command; failure, with no command, when no body was swept.
    virtual Zyn::ZynResult_22_3 regenerateSpans(const appfw::IEntities& spans, bool reverse,
                                                Command& command) = 0;
    // The spans of the bundle's "spans" (spans, and the spans of span groups) that may be removed,
    // removed through the beam section feature, their swept bodies set free or, with
    // "removeReferenceBody", removed too; one command for all.
    virtual Zyn::ZynResult_22_3 removeSpans(const Zyn::CmdParameters& parameters, Command& command) = 0;
    // The swept bodies of the spans among the entities set free, in one command (also for none).
    virtual Zyn::ZynResult_22_3 detachSweptBodies(const appfw::IEntities& entities, Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
