#pragma once
// The beam section feature as the host's beam commands and the span tool call it: beam shapes made
// (in place of shapes of another kind when the command names them), copied, beam spans made and
// copied, the spans' display switched, beam shapes and spans removed, and the panel told that beam
// assignments changed. Each model-changing operation starts its result failed and hands back one undo command
// on success; its out arguments are emptied on entry.

#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class IBeamBizLogic {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;

    virtual ~IBeamBizLogic() = default;
    // A shape of the kind the parameters' source names, with the other parameters applied.
    virtual Zyn::ZynResult_22_3 createShape(const Zyn::CmdParameters& parameters, EntityPointer& newShape,
                                            Command& command) = 0;
    // A copy of a shape of any kind under the source's name.
    virtual Zyn::ZynResult_22_3 cloneShape(const EntityPointer& source, EntityPointer& newShape,
                                           Command& command) = 0;
    // A beam span named by the parameters' name (a default name for none), which takes the other
    // parameters as its values.
    virtual Zyn::ZynResult_22_3 createBeamSpan(const Zyn::CmdParameters& parameters,
                                               BaseEntityPointer& newSpan, Command& command) = 0;
    // A copy of a beam span (its shapes, values and frame) under the source's name.
    virtual Zyn::ZynResult_22_3 cloneBeamSpan(const EntityPointer& source, BaseEntityPointer& newSpan,
                                              Command& command) = 0;
    // The display menu's switch of the spans' 2-D lines (of their 3-D bodies) set to `show`, the
    // spans' display brought in line with both switches; always succeeds, with its undo command.
    virtual Zyn::ZynResult_22_3 showBeamSpan2D(bool show, Command& command) = 0;
    virtual Zyn::ZynResult_22_3 showBeamSpan3D(bool show, Command& command) = 0;
    // Beam shapes and spans out of the model into the trash bin, their beams unassigned and the
    // spans of removed shapes left without shapes; always succeeds, with one undo command.
    virtual Zyn::ZynResult_22_3 removeBeamEntities(const appfw::IEntities& entities, Command& command) = 0;
    // True when every listed span can be assigned (its state query), also for none.
    virtual bool spansQualify(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) = 0;
    virtual void notifyAssociationChanged() = 0;
    // The panel's pass over the model's 1-D profiles (`reloadProfiles` of its data service).
    virtual void reloadProfilesForCommand() = 0;
    // The offset and thickness of the face with the id when both are one value over it (true); false,
    // the outputs untouched, when the face has none or they vary.
    virtual bool measureFace(std::uint32_t faceId, double& offset, double& thickness) = 0;
    // The edges the listed spans run along turned the other way by the geometry plug-in's flip,
    // which stacks its own undo step; nothing, and no message, when they run along no edge.
    virtual void reverseBeamSpans(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) = 0;
    // Whether the 1-D profiling shapes with these ids are drawn from profiles of one outline, as the
    // geometry kernel compares them; false when either id is 0 or names no such shape.
    virtual bool compareProfiles(std::uint32_t shapeIdA, std::uint32_t shapeIdB) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
