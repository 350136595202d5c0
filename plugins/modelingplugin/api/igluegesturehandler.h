#pragma once
// What the glue tool offers the host besides its gesture entries: the host's command "CreateGlueEx"
// finds the tool filed under "CreateGlueGestureCmd" and hands it the inner parameters of the
// command (`createFromParams`), which glue the selected objects through `create`. The entities to
// glue may be part instances, bodies and meshes; the tolerances are the panel's numbers.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class IGlueGestureHandler {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    virtual ~IGlueGestureHandler() = default;

    // Glues the touching pairs among `entities`, keeping or (with `updateExisting`) updating the
    // glue that pairs have already; the new groups, glues and patches go to the front of
    // `created` and the undo command to `outCommand`. The generic failure, and no command, when
    // there was nothing to glue or update.
    virtual Zyn::ZynResult_22_3 create(Zyn::ZynResult_22_3& result, const EntityList& entities,
                                       const SettedFloatValue& pairTolerance,
                                       const SettedFloatValue& patchTolerance, appfw::IEntities& created,
                                       bool updateExisting, Command& outCommand) = 0;
    // The same from the command's parameters ("selectedList", "absTolerance", "expTolerance",
    // "updateExistedGluePatch", all required); only the new glue patches reach `created`.
    virtual Zyn::ZynResult_22_3 createFromParams(Zyn::ZynResult_22_3& result,
                                                 const Zyn::CmdParameters& parameters,
                                                 appfw::IEntities& created, Command& outCommand) = 0;
    // Forgets the tool's selection, candidates and highlights.
    virtual void reset() = 0;
    // Brings the tool's selection in step with the host's.
    virtual void refreshSelection() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
