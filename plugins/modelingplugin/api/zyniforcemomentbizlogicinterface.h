#pragma once
// The service behind the force/moment load tool: its Apply, and the model operations that the host's
// commands run with the bundle the tool's Apply builds (creation, modification of an existing load,
// removal, recycling, new definitions), each answering its result and handing back the undo command
// of what it changed.

#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/numerics/ffthelper.h"

namespace drovek::vorla::plugin::modeling {

// Where the tool's Apply bundle travels: under this key of "CreateForceMomentCmd" for a new load,
// and as this property of a load taken up for editing.
inline constexpr const char* ForceMomentCreateKey = "fMomentParam";
inline constexpr const char* ForceMomentEditKey = "fmparam";

class ZynIForceMomentBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIForceMomentBizLogic", {0xe6de144f05cc3d0d, 0xb10487d126910ed8}};

    // True when Apply has what it needs: picked regions and, in the remote approach, a remote point.
    virtual bool canApply() = 0;
    // Queues the Apply of the panel's values and the picks; always success.
    virtual Zyn::ZynResult_22_3 queueApply() = 0;
    // A force/moment load event from the bundle: on success `entity` is the new event and
    // `command` its creation for the undo stack. A bundle without regions, or a creation that
    // fails, answers the failure status and hands back no command.
    virtual Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                                       Command& command) = 0;
    // The deletion of force/moment loads, handed back for the host to run; nothing is deleted here.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& loads, Command& command) = 0;
    // Applies the bundle to an existing force/moment load event; a bundle without regions, or
    // whose definitions are no force/moment definitions, answers the failure status.
    virtual Zyn::ZynResult_22_3 modify(const EntityPointer& entity, const Zyn::CmdParameters& parameters,
                                       Command& command) = 0;
    // A new static (0) or dynamic (1) force/moment definition in `definitionSet`, or in a new set
    // when none is given; empty for another type, or when the object given is no definition set.
    // `command` stays empty.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> newLoadDefinition(
        std::int32_t type, const Zyn::ZynIService& definitionSet, Command& command) = 0;
    // A copy of a static or dynamic force/moment definition in the source's set, named after `name`
    // as the model renames; empty when the source is no force/moment definition. `command` stays
    // empty.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> cloneLoadDefinition(const Zyn::ZynIService& source,
                                                                           const icu::UnicodeString& name,
                                                                           Command& command) = 0;
    // The referenced entities go to the host's recycling; no command.
    virtual Zyn::ZynResult_22_3 recycle(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& references,
        Zyn::CmdParameters& outParameters) = 0;
    // The host's Fourier transforms of a dynamic load's table, passed through unchanged.
    virtual bool forwardFFT1(const host::FFTHelper::Array& times, const host::FFTHelper::Array& values,
                             host::FFTHelper::Array& frequencies, host::FFTHelper::Array& real,
                             host::FFTHelper::Array& imaginary) = 0;
    virtual bool inverseFFT(const host::FFTHelper::Array& frequencies, const host::FFTHelper::Array& real,
                            const host::FFTHelper::Array& imaginary, host::FFTHelper::Array& times,
                            host::FFTHelper::Array& values) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
