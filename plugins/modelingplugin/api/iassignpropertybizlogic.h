#pragma once
// The assignment of materials, sections and behaviour properties to the model, as the host's
// "AssignProperty" and "EditProperty" commands, the composite panels and the automatic thickness
// call it. Each model-changing operation makes its change and keeps one undo command, which the
// caller takes with `getURCommand`; a failed operation keeps none.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/model/baseentity.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {

class IAssignPropertyBizlogic {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using GeometryLists = Zyn::ZynSequence<Zyn::ZynSequence<host::GeomTopo>>;

    virtual ~IAssignPropertyBizlogic() = default;

    // True while the tool runs.
    virtual bool isActive() = 0;
    // The property to elements of meshes.
    virtual Zyn::ZynResult_22_3 assignToElements(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& property,
        const MeshBodyIdMap& elements) = 0;
    // The property to picked targets; layered panels on them are removed with it.
    virtual Zyn::ZynResult_22_3 assign(const Zyn::ZynSmartPointer<IBaseEntityInterface>& property,
                                       const EntityList& targets) = 0;
    // Each section to the faces at its position.
    virtual Zyn::ZynResult_22_3 assignSectionsToGeometry(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>>& sections,
        const GeometryLists& faces) = 0;
    // Takes away the associations listed, or those of the targets listed.
    virtual Zyn::ZynResult_22_3 unassign(const EntityList& targets) = 0;
    // Moves the listed associations' property from its targets to new ones.
    virtual Zyn::ZynResult_22_3 reassign(const EntityList& associations, const EntityList& targets) = 0;
    virtual Zyn::ZynResult_22_3 unassignSections(const MeshBodyIdMap& elements) = 0;
    virtual Command getURCommand() = 0;
    // The parameters the tool starts with ("pre-select property").
    virtual void setCommandParameters(const Zyn::CmdParameters& parameters) = 0;
    // Drops the picked targets, as the reset key does.
    virtual void reset() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
