#pragma once
// Node ties as the load builders see them: a node tie (`objectclass::NodeTie2`, entity
// `entitytype::NodeTie`) ties nodes to a reference point on one instance. A load picked on
// a node tie acts on that reference point instead of on applications of its own.

#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"
#include "host/api/model/part.h"
#include "host/api/model/typekeys.h"

namespace Zyn::EOM {

class IEOMNodeTieInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMNodeTie",
                                                   {0x5a7e3c91d20b4f86, 0xb3d6e0a4c9172f58}};
    // The reference point the tied nodes follow, or empty.
    virtual ZynSmartPointer<IEOMRegionInterface> getReferenceRegion() = 0;
    virtual void setReferenceRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    // The instance whose nodes the tie holds, or empty.
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    virtual void setInstance(const ZynSmartPointer<IEOMInstanceInterface>& instance) = 0;
    ~IEOMNodeTieInterface() override = default;
};

}  // namespace Zyn::EOM

namespace host {

class DiscreteTieHelper {
  public:
    // True when the reference names a live node tie.
    static bool isNodeTie(const EntityReference& reference);
};

// The tie assistant lets the running tool pick node ties by their reference points: a tool that
// takes them enters it when it starts (and again when it resumes) and leaves it when it ends;
// while it is entered, and only then, the pick filter lets a node tie's reference point be
// picked.
class TieAssistantTool {
  public:
    static void enterTool();
    static void exitTool();
    static bool isEntered();
    static void startFresh();

    // The reference point of the node tie the reference names, or empty.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getReferencePoint(const EntityReference& tie);
    // The instance the node tie's nodes lie on, or empty.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getNodeTieCommonInstance(
        const EntityReference& tie);

    // The node tie whose reference point is `point`, by its entity's reference; a null reference
    // when no live node tie has it.
    static EntityReference getNodeTieByReferencePoint(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& point);

    // A node tie's reference point is picked in the view as its own entity: the point's object id
    // under the type `entitytype::DiscreteTieRigidReferencePoint`.
    // The pick of the tie's reference point, or an empty reference when it has none.
    static EntityReference getNodeTieRefPointByEOMObj(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie);
    // The picks that are not node-tie reference points, in their order; the reference points go
    // to `tiePoints`, in theirs.
    static EntityReferenceSequence filterOutTies(const EntityReferenceSequence& picks,
                                                 EntityReferenceSequence& tiePoints);
    // The entities under the pointer as the tools preview them, in their order: a node tie stands
    // for the pick of its reference point, which is what a pick on it takes; a reference point that
    // no live node tie holds, and a tie without one, are left out. A reference point comes once.
    static EntityReferenceSequence filterPreTie(const EntityReferenceSequence& hovered);
    // The picks with each node-tie reference point replaced by the entity of its node tie, which
    // the load and constraint builders act on; a reference point that no live tie holds is left out.
    static EntityReferenceSequence convertSub2Ties(const EntityReferenceSequence& picks);
    // Where the picked reference point lies; nothing for another pick.
    static std::optional<Zyn::ZynDouble3DPoint> getReferencePointLocation(const EntityReference& pick);
};

}  // namespace host
