#pragma once
// The service behind the enforced-motion tool: whether its picks are complete, its Apply, and the
// model operations the host runs for it: "CreateEnforcedMotionCmd" hands `create` the bundle of the
// tool's Apply, writing `propertykey::EnforcedMotionEdit` into an enforced motion runs `modify`, and the
// load-definition commands make, copy and remove the static and dynamic definitions an enforced motion
// applies.

#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynIEnforcedMotionBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIEnforcedMotionBizLogic", {0x38036c4290ed3f43, 0x910e3230b8543f82}};

    // Regions are picked and, through a remote point, the point is given.
    virtual bool canApply() = 0;
    // Queues the Apply, which builds the bundle and runs the creation command (or writes the
    // edited motion); answers success at once.
    virtual Zyn::ZynResult_22_3 apply() = 0;
    // An enforced-motion load event from the bundle: on success `entity` is the new event and
    // `command` its creation for the undo stack. A bundle without regions, or a creation that fails,
    // answers the failure status and hands back no command.
    virtual Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                                       Command& command) = 0;
    // The command that deletes `motions` when the host runs it.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& motions, Command& command) = 0;
    // Applies the bundle to the enforced motion; on success `command` is the change's undo command.
    virtual Zyn::ZynResult_22_3 modify(const EntityPointer& motion, const Zyn::CmdParameters& parameters,
                                       Command& command) = 0;
    // A new "static" or "dynamic" definition in `definitionSet`, or in a new set when none is given;
    // empty for another kind or an object that is no set. The definition commands make no undo step
    // of their own: `command` stays empty.
    virtual BaseEntityPointer createLoadDefinition(const std::string& kind,
                                                   const Zyn::ZynIService& definitionSet,
                                                   Command& command) = 0;
    // Moves the definitions to the trash bin, with each set all of whose definitions go.
    virtual Zyn::ZynResult_22_3 removeLoadDefinitions(const IBaseEntitySequence& definitions,
                                                      Command& command) = 0;
    // A copy of the definition in its set, named `name` as the host's naming rules make it.
    virtual BaseEntityPointer copyLoadDefinition(const BaseEntityPointer& source,
                                                 const icu::UnicodeString& name, Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
