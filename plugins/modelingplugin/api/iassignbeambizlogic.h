#pragma once
// The assignment of beams to edges, as the beam panel and span services and the host's beam
// commands call it: the tool's parameters and state, the observers told of each stage change, and
// the model changes themselves. Each model-changing operation keeps one undo command, whose span
// removal takes the spans that the change left without assignment along; the caller takes it with
// `getURCommand`, and a failed operation keeps none.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

// Told after every stage change of the beam assignment tool (the beam panel listens).
class IAssignObserver {
  public:
    virtual ~IAssignObserver() = default;
    virtual void onAssignStateChanged() = 0;
};

class IAssignBeamBizLogic {
  public:
    using BeamPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    virtual ~IAssignBeamBizLogic() = default;

    // Entries replace those of the same name kept so far; read when the tool (re)starts.
    virtual void setCommandParameters(const Zyn::CmdParameters& parameters) = 0;
    // The beam (shape or span) chosen in the panel.
    virtual void setCurrentEntity(BeamPointer beam) = 0;
    // True while the tool runs to assign (not only to move a span's handles).
    virtual bool isAssigning() = 0;
    virtual bool isEditAssign() = 0;
    virtual bool isEditSpan() = 0;
    // The beam to the edges of the selection.
    virtual Zyn::ZynResult_22_3 assignBeam(BeamPointer beam, EntityList selection) = 0;
    // The span leaves its edges within the part (every part when empty) for those of the selection.
    virtual Zyn::ZynResult_22_3 reassignSpan(BeamPointer span, EntityList selection,
                                             Zyn::ZynSmartPointer<appfw::IEntityInterface> part) = 0;
    // Takes away the assignments the listed entities hold, or that are listed themselves.
    virtual Zyn::ZynResult_22_3 unassignEntities(EntityList entities) = 0;
    // Takes away every assignment of the beams.
    virtual Zyn::ZynResult_22_3 unassignBeams(const Zyn::ZynSequence<BeamPointer>& beams) = 0;
    virtual Command getURCommand() = 0;
    // Back to picking edges with a current beam, else to the start.
    virtual void refreshStage() = 0;
    // Observers are not owned; the same one may be added twice and is then told twice.
    virtual void addAssignObserver(IAssignObserver* observer) = 0;
    virtual void removeAssignObserver(IAssignObserver* observer) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
