#pragma once
// Node ties as the load builders and the discrete-tie tool see them: a node tie
// (`objectclass::NodeTie2`, entity `entitytype::NodeTie`) ties attachment points to a reference
// point on one instance, rigidly or compliantly, in all or in chosen degrees of freedom. A load
// picked on a node tie acts on that reference point instead of on applications of its own. The
// discrete tie that gathers node ties of one kind is in `host/api/loads/discreteties.h`.

#include <unicode/unistr.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"

namespace drovek::vorla::plugin::modeling {
struct NodeTie;

// The degrees of freedom of one attachment node: which region of the node tie holds it, its id, a
// mask per entry and a value per entry.
struct AttachmentDof {
    std::uint64_t regionIndex = 0;
    std::uint64_t nodeId = 0;
    Zyn::ZynSequence<std::uint64_t> masks;
    Zyn::ZynSequence<double> values;
};
using AttachmentDofs = std::vector<AttachmentDof>;
}  // namespace drovek::vorla::plugin::modeling

namespace Zyn::EOM {

class IEOMDiscreteTieInterface;

// How a node tie spreads its reference point's motion: compliant or rigid, in the degrees of
// freedom of its mask (custom) or in all six, with one degree-of-freedom record per attachment
// point (individual) or one for all.
struct NodeTieDefinition {
    bool compliant = false;
    bool custom = false;
    bool individualDof = false;
    // The degrees of freedom as a bit mask, bit 0 to bit 5 (`host::BitDegreeFreedom`): all six.
    std::uint64_t dof = 63;
    friend bool operator==(const NodeTieDefinition&, const NodeTieDefinition&) = default;
};

class IEOMNodeTieInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMNodeTie",
                                                   {0x5a7e3c91d20b4f86, 0xb3d6e0a4c9172f58}};
    // The reference point the tied nodes follow, or empty: a point region of the tie's own, which
    // keeps a picked reference's pick as its region and a typed one's node id
    // (`DiscreteTieHelper::getReferencePointByEOMRegions` reads them back).
    virtual ZynSmartPointer<IEOMRegionInterface> getReferenceRegion() = 0;
    virtual void setReferenceRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    // The instance whose nodes the tie holds, or empty.
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    virtual void setInstance(const ZynSmartPointer<IEOMInstanceInterface>& instance) = 0;

    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual NodeTieDefinition getDefinition() = 0;
    virtual void setDefinition(const NodeTieDefinition& definition) = 0;
    // The regions over the attachment points, in the order they were set; each lies on the
    // instance that holds its points (`DiscreteTieHelper::buildAttachmentRegions` makes them, and
    // `DiscreteTieHelper::getAttachmentPointsByEOMRegions` reads the points back).
    virtual IEOMRegionSequence getAttachmentRegions() = 0;
    virtual void setAttachmentRegions(const IEOMRegionSequence& regions) = 0;
    // The degrees of freedom of the attachment points of a compliant tie in chosen degrees of
    // freedom: one record for all points, or one per point (`NodeTieDefinition::individualDof`).
    virtual drovek::vorla::plugin::modeling::AttachmentDofs getAttachmentDofs() = 0;
    virtual void setAttachmentDofs(const drovek::vorla::plugin::modeling::AttachmentDofs& dofs) = 0;
    // The discrete tie that holds the node tie, or empty.
    virtual ZynSmartPointer<IEOMDiscreteTieInterface> getDiscreteTie() = 0;
    // Moves the node tie, with its entity, into another discrete tie and onto its instance.
    virtual void moveInto(const ZynSmartPointer<IEOMDiscreteTieInterface>& tie) = 0;
    ~IEOMNodeTieInterface() override = default;
};

}  // namespace Zyn::EOM

namespace host {

class DiscreteTieHelper {
  public:
    // True when the reference names a live node tie.
    static bool isNodeTie(const EntityReference& reference);
    // True when the reference is the pick of a live node tie's reference point, which stands for
    // a piece of the tie rather than for a point of the model.
    static bool isSubNodeTie(const EntityReference& reference);
    // True when the reference names a piece of a live node tie's glyph as the view picks it: a
    // reference of one of the tie glyphs' types (`discretetie::RigidAttachmentPoints`, ...) on an
    // object the node tie owns.
    static bool isNodeTieGlyph(const EntityReference& reference);
    // True while the view shows the discrete tie the reference names: the tie's entity and every
    // entity above it are shown. False for a reference to nothing.
    static bool isDiscreteTieShown(const EntityReference& tie);
    // True while the view shows the discrete ties a container or a group holds: the container's
    // entity and every entity above it are shown, whatever the ties' own switches say. False for a
    // reference to nothing.
    static bool isDiscreteTiesShown(const EntityReference& container);
    // The discrete tie an interaction of a discrete-tie container stands for: the interaction seen
    // as its discrete tie, which the container holds as it is; empty for any other object.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> getDiscreteTieFromInteraction(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& interaction);
    // The names of the entity a reference names and of the entities above it, from the top down,
    // joined by "/"; empty for a reference to nothing.
    static icu::UnicodeString getNamePathByEnt(const EntityReference& reference);
    // The part instance that owns the entity a reference names: a discrete tie's own instance, else
    // the nearest instance above the entity; empty for none.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getEOMInstance(
        const EntityReference& entity);
    // The one instance that holds every attachment point and every reference; empty when they lie
    // in several instances or in none.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getCommonEOMInstance(
        const EntityReferenceSequence& attachments, const EntityReferenceSequence& references);
    // The reference point a node-tie record asks for, as a point region of the node tie's own: at
    // the record's typed point, with the record's node id, or where its first reference pick (a
    // vertex or a node) lies, over a region of those picks. The tie does not name it yet. Empty, and nothing
    // made, without a live tie or when the point has no place.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> buildReferenceRegion(
        const drovek::vorla::plugin::modeling::NodeTie& record,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie);
    // The regions over a node tie's attachment points, lying on the instance that holds them all
    // (else on the tie's own instance): one region over every pick, in their order, each pick kept
    // as it was given. The tie does not name them yet. None without a live tie or without picks.
    static Zyn::EOM::IEOMRegionSequence buildAttachmentRegions(
        const EntityReferenceSequence& picks,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie);
    // The attachment points the regions stand for: the picks of each application region, region by
    // region in order; other regions give none.
    static EntityReferenceSequence getAttachmentPointsByEOMRegions(
        const Zyn::EOM::IEOMRegionSequence& regions);
    // What the first of a node tie's reference regions stands for. A point region picked on the
    // model gives its region's picks as `referencePoint`, with no transform point; a typed one
    // gives no pick, a transform point and its location; an application region gives its picks.
    // Without a region: no pick and no transform point. `transformPoint` is left as it was unless
    // a typed point gives it.
    static void getReferencePointByEOMRegions(const Zyn::EOM::IEOMRegionSequence& regions,
                                              EntityReferenceSequence& referencePoint,
                                              bool& hasTransformPoint, Zyn::ZynDouble3DPoint& transformPoint);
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
    static std::optional<Zyn::ZynDouble3DPoint> getLocation(const EntityReference& pick);
    // Every load and constraint that acts on a node tie through its reference point `from` names
    // `to` in its place; answers those that changed, which the caller regenerates. Nothing changes
    // when either region is no live model object, or both are one.
    static Zyn::EOM::IEOMObjectSequence updateRelatedObjectsToRefPoint(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& from,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& to);
    // When `region` is the reference point of a live node tie: true, with `point` the pick that
    // stands for it in the view. Otherwise false, and `point` empty.
    static bool getTieRefPointRef(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region,
                                  EntityReference& point);
};

}  // namespace host
