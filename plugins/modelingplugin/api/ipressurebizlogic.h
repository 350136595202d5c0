#pragma once
// What the pressure tools offer the host besides their gesture entries: the host reaches them
// through the registry's objects filed under "PressureLoadCommand" (creation) and
// "PressureLoadEditGesture" (editing). A pressure load is a model load event whose one definition is
// a uniform distributed load; the host runs `modify` when the property "pressureparam" of such an
// event is written, and `recycle` and `restore` move pressure loads to and from the trash bin.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

struct PressureLoadParaData;

class IPressureBizlogic {
  public:
    using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    virtual ~IPressureBizlogic() = default;

    // Makes the pressure load of `param` on `regions` and hands its undo command over in
    // `outCommand`; answers the new event, or empty (and no command) when nothing was made.
    virtual BaseEntityPointer create(const PressureLoadParaData& param, const RegionList& regions,
                                     const Zyn::ZynIService& unused, Command& outCommand) = 0;
    // Hands back the command that deletes `loads` when the host runs it.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& loads, Command& outCommand) = 0;
    // Changes the pressure load `load` (its event's entity) to the values of `params`: "name",
    // "description", "regions", "definitions" and "definitionParams".
    virtual Zyn::ZynResult_22_3 modify(const EntityPointer& load, const Zyn::CmdParameters& params,
                                       Command& outCommand) = 0;
    // Writes the editing tool's values into the selected load; the creation tool does nothing, as it
    // edits no load. No host panel calls it: the host's edit panel changes a load through the edit
    // of its property (`propertykey::PressureEdit`, which runs `modify`), and the operation stays
    // for the application's panel, which may call it.
    virtual void edit() = 0;
};

class IRecycleBizLogic {
  public:
    virtual ~IRecycleBizLogic() = default;
    virtual Zyn::ZynResult_22_3 recycle(const appfw::IEntities& entities) = 0;
    virtual Zyn::ZynResult_22_3 restore(const appfw::IEntities& entities) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
