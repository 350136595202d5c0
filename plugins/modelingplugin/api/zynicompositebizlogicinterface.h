#pragma once
// The service behind the composite tool: the tool panel's named events, the queries of the current
// ply, zone and picked panels, and the operations the host's composite commands end in, each
// answering success (status 0) or the failure status and handing back its undo command.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynICompositeBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynICompositeBizLogic",
                                                        {0x9cd60f806a2a3b6d, 0x86aa7494fe4ec49c}};
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using ZoneSequence = Zyn::EOM::IEOMCompositeZoneSequence;

    // A named event of the tool panel; names the tool does not know do nothing.
    virtual void onPanelEvent(std::string eventName) = 0;
    // True when a layered composite panel lies on one of the picks (faces, sheet bodies, 2-D
    // elements, 2-D meshes of sheet bodies); an empty list answers false.
    virtual bool isPickedEntityInPanel(const EntityList& picks) = 0;
    // The ply and zone the tool shows, while its ply tab is active; empty otherwise.
    virtual EntityPointer getCurrentPlyEntity() = 0;
    virtual EntityPointer getCurrentZoneEntity() = 0;
    // A sheet body becomes a layered panel; its material and shell-section assignments go.
    virtual Zyn::ZynResult_22_3 createPanel(const host::EntityReference& body, EntityPointer& panelEntity,
                                            Command& command) = 0;
    // Removes every layered panel that a pick names or lies under (sheet bodies, faces, 2-D meshes
    // and their elements) and hands back the removal as one command ("Remove Composite Layered
    // Panel"). A model without panels answers success with no command; picks under no panel fail.
    virtual Zyn::ZynResult_22_3 removePanels(const EntityList& picks, Command& command) = 0;
    // A new ply on the panel and faces the parameters name; an existing ply changed.
    virtual Zyn::ZynResult_22_3 createPly(const Zyn::CmdParameters& params, EntityPointer& plyEntity,
                                          Command& command) = 0;
    // Removes the listed plies (entities that are not plies are passed by) and rebuilds the zones
    // of their panels without them; always succeeds, with the removal as its command. `objects`
    // comes back empty.
    virtual Zyn::ZynResult_22_3 removePlies(const EntityList& plies, Zyn::EOM::IEOMObjectSequence& objects,
                                            Command& command) = 0;
    virtual Zyn::ZynResult_22_3 editPly(const Zyn::CmdParameters& params, Command& command) = 0;
    // Moves the ply of "entRefPly" up ("moveup") or down ("movedown") past its neighbour in the
    // stack of the zone of "entRefZone"; the zones whose stack changed come back. Fails, changing
    // nothing, for a ply and zone of different panels or a ply without such a neighbour.
    virtual Zyn::ZynResult_22_3 reorderZoneLayer(const Zyn::CmdParameters& params,
                                                 ZoneSequence& impactedZones, Command& command) = 0;
    // Turns every face of the panel's body the other way, and the panel's offset with it; the flip
    // comes back as its command. Fails, changing nothing, for what is no panel, a panel without a
    // body, or without the geometry plug-in's flip.
    virtual Zyn::ZynResult_22_3 flipPanelDirection(const host::EntityReference& panel, Command& command) = 0;
    // Repairs the ply regions of the panel and brings its zones in line with its plies; the zones
    // made and retired come back.
    virtual void resetZoneLayer(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>& panel,
                                ZoneSequence& createdZones, ZoneSequence& removedZones) = 0;
    // How many warp/weft lines could not be drawn; completes the tool's information message.
    virtual void reportWarpWeftFailures(std::int32_t failures) = 0;
    // The orientation panel's chosen standard coordinate system becomes the current panel's.
    virtual void applySelectedStandardCoordSys() = 0;
    // The orientation panel's angles: when any is set, all three become the panel's.
    virtual void setOrientationEulerAngles(const SettedFloatValueWraper& first,
                                           const SettedFloatValueWraper& second,
                                           const SettedFloatValueWraper& third) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
