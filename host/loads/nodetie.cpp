// Node ties with their reference point and instance, and the helpers the load builders ask.

#include "host/api/loads/nodetie.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/discreteties.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/entity.h"
#include "host/api/selection/selectfilter.h"
#include "host/base/liveparts.h"
#include "host/display/displaystate.h"
#include "host/entity/entitykinds.h"
#include "host/loads/constraintobjects.h"
#include "host/loads/loadeventobjects.h"
#include "host/loads/regionobjects.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// Links are kept as ids, not pointers, so a getter looks the object up in the store on each call.
// The setters change these fields through link or setAttachmentRegions, which pair the edit with a
// relink. A field written without the relink would leave the store filing the tie under its old
// target, and getNodeTieByReferencePoint depends on that filing.
struct NodeTieState {
    ObjectId referenceRegion = NoObject;
    ObjectId instance = NoObject;
    std::vector<ObjectId> attachmentRegions;
    bool operator==(const NodeTieState& other) const { return sameState(*this, other); }
};

// What the tie is made of and how it spreads, apart from the links the store files it by.
struct NodeTieShape {
    icu::UnicodeString description;
    bool compliant = false;
    bool custom = false;
    bool individualDof = false;
    // Taken from a default-constructed definition, so a new node tie reports the same dof as a
    // definition nobody has filled in.
    std::uint64_t dof = Zyn::EOM::NodeTieDefinition().dof;
    drovek::vorla::plugin::modeling::AttachmentDofs attachmentDofs;
    // change() uses this equality to decide whether to write, so a new field has to take part in
    // the comparison or a change to it alone would be dropped.
    bool operator==(const NodeTieShape& other) const { return sameState(*this, other); }
};

// The node tie as a model object, with its links and its shape journaled apart. Each setter
// compares before it edits, so setting a value the tie already has opens no edit.
class NodeTieObject final : public EOMObjectImpl<Zyn::EOM::IEOMNodeTieInterface> {
  public:
    explicit NodeTieObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getReferenceRegion() override {
        return liveAs<Zyn::EOM::IEOMRegionInterface>(state_.state().referenceRegion);
    }
    void setReferenceRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) override {
        link(&NodeTieState::referenceRegion, modelObjectOf(region));
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override {
        return liveAs<Zyn::EOM::IEOMInstanceInterface>(state_.state().instance);
    }
    void setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) override {
        link(&NodeTieState::instance, modelObjectOf(instance));
    }

    icu::UnicodeString getDescription() override { return shape_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        change([&](NodeTieShape& s) { s.description = description; });
    }
    Zyn::EOM::NodeTieDefinition getDefinition() override {
        const NodeTieShape& s = shape_.state();
        // The values are matched by position, so their order has to follow that of
        // NodeTieDefinition.
        return {s.compliant, s.custom, s.individualDof, s.dof};
    }
    void setDefinition(const Zyn::EOM::NodeTieDefinition& definition) override {
        // The four values go in as one change, so they are compared and written together and no
        // half-updated definition is ever stored.
        change([&](NodeTieShape& s) {
            s.compliant = definition.compliant;
            s.custom = definition.custom;
            s.individualDof = definition.individualDof;
            s.dof = definition.dof;
        });
    }
    drovek::vorla::plugin::modeling::AttachmentDofs getAttachmentDofs() override {
        return shape_.state().attachmentDofs;
    }
    void setAttachmentDofs(const drovek::vorla::plugin::modeling::AttachmentDofs& dofs) override {
        change([&](NodeTieShape& s) { s.attachmentDofs = dofs; });
    }
    Zyn::EOM::IEOMRegionSequence getAttachmentRegions() override {
        return liveSequence<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().attachmentRegions);
    }
    void setAttachmentRegions(const Zyn::EOM::IEOMRegionSequence& regions) override {
        const std::vector<ObjectId> after = idsOf(regions);
        // A copy, because the edit below overwrites the stored list while relinkAll still needs
        // the old one. The comparison minds order: going from ids 4, 7 to 7, 4 counts as a change.
        const std::vector<ObjectId> before = state_.state().attachmentRegions;
        if (before != after) {
            state_.edit().attachmentRegions = after;
            relinkAll(*this, before, after);
        }
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> getDiscreteTie() override {
        // The owning discrete tie is the object's parent in the store, not a stored link, so
        // moveInto changes the answer by moving the object.
        return liveAs<Zyn::EOM::IEOMDiscreteTieInterface>(parentId());
    }
    // Moves the node tie under another discrete tie, along with its entity, and takes over that
    // tie's instance.
    void moveInto(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>& tie) override {
        ModelObject* target = modelObjectOf(tie);
        // With no target, no store, or a target that is already the parent, nothing happens at
        // all; in the last case the instance is not refreshed either.
        if (target == nullptr || store() == nullptr || target->id() == parentId()) {
            return;
        }
        store()->setParent(*this, target->id());
        // The object and its entity are separate nodes with separate parents, so each has to be
        // moved. If either tie has no entity, only the object moves.
        ModelObject* entity = entityOf(*this);
        ModelObject* targetEntity = entityOf(*target);
        if (entity != nullptr && targetEntity != nullptr) {
            store()->setParent(*entity, targetEntity->id());
        }
        // Goes through the setter, so the store's links follow the new instance as well.
        setInstance(tie->getInstance());
    }
    // The browser shows the node tie under its own name.
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString& name) override {
        rename(name);
        // The entity carries a name of its own, so it is renamed next to the object; a tie without
        // an entity just keeps the new object name.
        if (ModelObject* entity = entityOf(*this)) {
            entity->rename(name);
        }
        return {};
    }

  private:
    // Applies the change to a copy and opens an edit only if the copy differs. Setting compliant
    // to false on a new tie, for example, ends at the comparison and writes nothing.
    template <class Change>
    void change(Change&& apply) {
        NodeTieShape next = shape_.state();
        apply(next);
        if (!(next == shape_.state())) {
            shape_.edit() = std::move(next);
        }
    }

    // An empty pointer comes back for NoObject, and also while this object is in no store, since
    // an id can't be looked up then.
    template <class I>
    Zyn::ZynSmartPointer<I> liveAs(ObjectId id) const {
        return id == NoObject || store() == nullptr ? Zyn::ZynSmartPointer<I>()
                                                    : pointerTo<I>(store()->find(id));
    }
    // Shared by the single-object links, with the field passed as a member pointer. A null object
    // clears the link: with id 12 stored, before is 12 and after is NoObject, and relink gets both
    // so the old target can be released.
    void link(ObjectId NodeTieState::*field, ModelObject* object) {
        const ObjectId before = state_.state().*field;
        const ObjectId after = object == nullptr ? NoObject : object->id();
        if (before != after) {
            state_.edit().*field = after;
            relink(*this, before, after);
        }
    }

    Journaled<NodeTieState> state_{this};
    Journaled<NodeTieShape> shape_{this};
};

// Runs during static initialization, before anything can ask for a node tie by name. The returned
// value only gives the initializer something to store. The object class gets its maker, and the
// entity type is then mapped to that class.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::NodeTie2, EntityKinds::makerOf<NodeTieObject>());
    EntityKinds::addModelObjectClass(host::entitytype::NodeTie, host::objectclass::NodeTie2);
    return true;
}();

// The node tie a reference names, or empty.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> nodeTieOf(const EntityReference& reference) {
    if (!LiveParts::isLive()) {
        return {};
    }
    ModelObject* object = LiveParts::store().find(reference.objectId());
    // The reference has to name the tie's entity, so the test is on the entity type.
    // isNodeTieGlyph tests the object class instead, because it climbs through the objects.
    if (object == nullptr || object->typeKey() != host::entitytype::NodeTie) {
        return {};
    }
    return pointerTo<Zyn::EOM::IEOMNodeTieInterface>(object);
}

std::uint64_t referencePointType() {
    // Looked up on the first call and kept, since the id is needed for every reference point
    // turned into a pick.
    static const std::uint64_t Type =
        EntityTypeID(icu::UnicodeString(host::entitytype::DiscreteTieRigidReferencePoint)).typeID();
    return Type;
}

// The live point a reference-point pick names, or empty.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> referencePointOf(const EntityReference& pick) {
    if (!LiveParts::isLive() || !SelectFilter::isTieReferencePoint(pick)) {
        return {};
    }
    return pointerTo<Zyn::EOM::IEOMPointInterface>(LiveParts::store().find(pick.objectId()));
}

// The entity of the node tie whose reference point the pick names, as a reference; empty without one.
EntityReference tieOfReferencePoint(const EntityReference& pick) {
    const auto point = referencePointOf(pick);
    // A point is itself a region, which is how the tie links to it, so it can be passed on as one.
    return point ? TieAssistantTool::getNodeTieByReferencePoint(
                       Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(point))
                 : EntityReference();
}

// True while the entity the reference names and every entity above it are shown; false for a
// reference to nothing.
bool shownWithWhatHoldsIt(const EntityReference& reference) {
    if (!LiveParts::isLive()) {
        return false;
    }
    ModelObject* object = LiveParts::store().find(reference.objectId());
    if (object == nullptr) {
        return false;
    }
    // Climbs from the object to the root, where the parent lookup finds nothing and ends the loop.
    // Objects without an entity are passed over, and a single hidden ancestor is enough for false.
    for (; object != nullptr; object = LiveParts::store().find(object->parentId())) {
        const auto entity = pointerTo<drovek::vorla::appfw::IEntityInterface>(object);
        if (entity && !DisplayState::instance().isEntityVisible(entity->getEntityReference())) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Whether the running tool has entered the tie assistant is what the pick filter offers.
void TieAssistantTool::enterTool() {
    // The select filter holds the only record of the tool being entered, so there is no second
    // flag here to keep in step.
    SelectFilter::offerTieReferencePoints(true);
}

void TieAssistantTool::exitTool() {
    SelectFilter::offerTieReferencePoints(false);
}

bool TieAssistantTool::isEntered() {
    return SelectFilter::offersTieReferencePoints();
}

// Leaves the same state as exitTool, so isEntered is false until the next enterTool.
void TieAssistantTool::startFresh() {
    SelectFilter::offerTieReferencePoints(false);
}

bool DiscreteTieHelper::isNodeTie(const EntityReference& reference) {
    return !nodeTieOf(reference).isNull();
}

// Being a reference-point pick is not enough: some node tie that has an entity must use the point
// as its reference region.
bool DiscreteTieHelper::isSubNodeTie(const EntityReference& reference) {
    return !tieOfReferencePoint(reference).isNull();
}

bool DiscreteTieHelper::isNodeTieGlyph(const EntityReference& reference) {
    // The ids are resolved once, on the first call: attachment points, reference point and spider
    // line, each in a rigid and a compliant form.
    static const std::array<std::uint64_t, 6> GlyphTypes{
        EntityTypeID(icu::UnicodeString(discretetie::RigidAttachmentPoints)).typeID(),
        EntityTypeID(icu::UnicodeString(entitytype::DiscreteTieRigidReferencePoint)).typeID(),
        EntityTypeID(icu::UnicodeString(discretetie::RigidSpiderLine)).typeID(),
        EntityTypeID(icu::UnicodeString(discretetie::CompliantAttachmentPoints)).typeID(),
        EntityTypeID(icu::UnicodeString(entitytype::DiscreteTieCompliantReferencePoint)).typeID(),
        EntityTypeID(icu::UnicodeString(discretetie::CompliantSpiderLine)).typeID(),
    };
    // The type is tested first, so picks of other kinds are turned away without a climb through
    // the store.
    if (!LiveParts::isLive() ||
        std::find(GlyphTypes.begin(), GlyphTypes.end(), reference.typeId()) == GlyphTypes.end()) {
        return false;
    }
    // The climb starts at the picked object itself, so a glyph counts whether it names the node
    // tie or something below it.
    for (ModelObject* object = LiveParts::store().find(reference.objectId()); object != nullptr;
         object = LiveParts::store().find(object->parentId())) {
        if (object->typeKey() == objectclass::NodeTie2) {
            return true;
        }
    }
    return false;
}

bool DiscreteTieHelper::isDiscreteTieShown(const EntityReference& tie) {
    return shownWithWhatHoldsIt(tie);
}

bool DiscreteTieHelper::isDiscreteTiesShown(const EntityReference& container) {
    return shownWithWhatHoldsIt(container);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> DiscreteTieHelper::getDiscreteTieFromInteraction(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& interaction) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> tie;
    tie.narrowFrom(interaction.target(), false);
    return tie;
}

icu::UnicodeString DiscreteTieHelper::getNamePathByEnt(const EntityReference& reference) {
    if (!LiveParts::isLive()) {
        return {};
    }
    icu::UnicodeString path;
    // Builds the path from the leaf upwards by putting each parent's name in front. For Tie-1
    // under Ties under Model it grows from Tie-1 to Ties/Tie-1 to Model/Ties/Tie-1. While the path
    // is still empty no slash is added, so an unnamed leaf leaves no trailing one.
    for (ModelObject* object = LiveParts::store().find(reference.objectId()); object != nullptr;
         object = LiveParts::store().find(object->parentId())) {
        path = path.isEmpty() ? object->name() : object->name() + u"/" + path;
    }
    return path;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> DiscreteTieHelper::getEOMInstance(
    const EntityReference& entity) {
    if (!LiveParts::isLive()) {
        return {};
    }
    for (ModelObject* object = LiveParts::store().find(entity.objectId()); object != nullptr;
         object = LiveParts::store().find(object->parentId())) {
        // The nearest match wins. A discrete tie answers with its own instance, even an empty one,
        // and the climb does not go on past it.
        if (const auto tie = pointerTo<Zyn::EOM::IEOMDiscreteTieInterface>(object)) {
            return tie->getInstance();
        }
        if (auto instance = pointerTo<Zyn::EOM::IEOMInstanceInterface>(object)) {
            return instance;
        }
    }
    return {};
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> DiscreteTieHelper::getCommonEOMInstance(
    const EntityReferenceSequence& attachments, const EntityReferenceSequence& references) {
    EntityReferenceSequence all = attachments;
    for (const EntityReference& reference : references) {
        all.push_back(reference);
    }
    // The helper is asked only when there is at least one pick; two empty lists give an empty
    // instance.
    return all.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>()
                       : PluginHelper::getCommonInstance(all);
}

// A node tie's attachment regions are application regions of its picks, read as every tool reads
// such regions.
EntityReferenceSequence DiscreteTieHelper::getAttachmentPointsByEOMRegions(
    const Zyn::EOM::IEOMRegionSequence& regions) {
    return PluginHelper::getReferencedObjectFromAttachmentRegion(regions);
}

void DiscreteTieHelper::getReferencePointByEOMRegions(const Zyn::EOM::IEOMRegionSequence& regions,
                                                      EntityReferenceSequence& referencePoint,
                                                      bool& hasTransformPoint,
                                                      Zyn::ZynDouble3DPoint& transformPoint) {
    // Both results are reset first, so every early return leaves them defined. transformPoint is
    // written only when hasTransformPoint becomes true, so callers must check the flag before
    // reading it.
    referencePoint.clear();
    hasTransformPoint = false;
    // Only the first region is read; any further ones are ignored.
    if (regions.empty() || !regions[0]) {
        return;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    point.narrowFrom(regions[0].target(), false);
    // A region that is not a point is read for its picks, like an attachment region.
    if (!point) {
        referencePoint = PluginHelper::getReferencedObjectFromAttachmentRegion(regions[0]);
        return;
    }
    // A point picked on the model keeps the region of its picks; a typed point has none.
    if (const auto picked = point->getRegion()) {
        referencePoint = PluginHelper::getReferencedObjectFromAttachmentRegion(
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(picked));
        return;
    }
    // A typed point has only coordinates, so referencePoint stays empty and the location is handed
    // back instead.
    hasTransformPoint = true;
    transformPoint = point->getLocation();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> TieAssistantTool::getReferencePoint(
    const EntityReference& tie) {
    const auto nodeTie = nodeTieOf(tie);
    return nodeTie ? nodeTie->getReferenceRegion() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> TieAssistantTool::getNodeTieCommonInstance(
    const EntityReference& tie) {
    const auto nodeTie = nodeTieOf(tie);
    return nodeTie ? nodeTie->getInstance() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>();
}

EntityReference TieAssistantTool::getNodeTieRefPointByEOMObj(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie) {
    // No tie and a tie without a reference region both end up as null here, and so give an empty
    // reference.
    const ModelObject* point = tie ? modelObjectOf(tie->getReferenceRegion()) : nullptr;
    if (point == nullptr) {
        return {};
    }
    return EntityReference(referencePointType(), point->id());
}

// Splits the picks in two, each part in its original order. tiePoints is cleared before picks is
// read, so the two must not be the same sequence.
EntityReferenceSequence TieAssistantTool::filterOutTies(const EntityReferenceSequence& picks,
                                                        EntityReferenceSequence& tiePoints) {
    tiePoints.clear();
    EntityReferenceSequence others;
    for (const EntityReference& pick : picks) {
        (SelectFilter::isTieReferencePoint(pick) ? tiePoints : others).push_back(pick);
    }
    return others;
}

EntityReferenceSequence TieAssistantTool::filterPreTie(const EntityReferenceSequence& hovered) {
    EntityReferenceSequence filtered;
    // Adds a reference point once only, so hovering a tie together with its own reference point
    // gives one entry when the two references are equal.
    const auto add = [&filtered](const EntityReference& point) {
        if (!point.isNull() && std::find(filtered.begin(), filtered.end(), point) == filtered.end()) {
            filtered.push_back(point);
        }
    };
    for (const EntityReference& entity : hovered) {
        if (const auto tie = nodeTieOf(entity)) {
            add(getNodeTieRefPointByEOMObj(tie));
        } else if (!SelectFilter::isTieReferencePoint(entity)) {
            // Ordinary entities pass through as they are, repeats included; only reference points
            // are checked for duplicates.
            filtered.push_back(entity);
        } else if (!tieOfReferencePoint(entity).isNull()) {
            add(entity);
        }
    }
    return filtered;
}

// Replaces each reference-point pick by its tie's entity. Points without such a tie are dropped,
// so the result can be shorter than the picks, and two picks of one point give the tie twice.
EntityReferenceSequence TieAssistantTool::convertSub2Ties(const EntityReferenceSequence& picks) {
    EntityReferenceSequence converted;
    for (const EntityReference& pick : picks) {
        if (!SelectFilter::isTieReferencePoint(pick)) {
            converted.push_back(pick);
        } else if (const EntityReference tie = tieOfReferencePoint(pick); !tie.isNull()) {
            converted.push_back(tie);
        }
    }
    return converted;
}

std::optional<Zyn::ZynDouble3DPoint> TieAssistantTool::getLocation(const EntityReference& pick) {
    const auto point = referencePointOf(pick);
    return point ? std::optional(point->getLocation()) : std::nullopt;
}

bool TieAssistantTool::getTieRefPointRef(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region,
                                         EntityReference& point) {
    // Cleared first, so a false result always comes with an empty reference.
    point = {};
    if (getNodeTieByReferencePoint(region).isNull()) {
        return false;
    }
    // The region is the tie's reference point, which the view picks under its own type.
    point = EntityReference(referencePointType(), modelObjectOf(region)->id());
    return true;
}

// Makes loads and constraints that use one reference point use another, and returns only the
// objects that really changed, so the caller knows what to update.
Zyn::EOM::IEOMObjectSequence TieAssistantTool::updateRelatedObjectsToRefPoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& from,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& to) {
    Zyn::EOM::IEOMObjectSequence changed;
    const ModelObject* before = modelObjectOf(from);
    const ModelObject* after = modelObjectOf(to);
    if (before == nullptr || after == nullptr || before == after || !LiveParts::isLive()) {
        return changed;
    }
    // Other kinds of referrer are left alone. A node tie that uses the old point is one of them,
    // and needs its own setReferenceRegion call.
    for (ModelObject* user : LiveParts::store().referrers(before->id())) {
        bool repointed = false;
        if (auto* load = dynamic_cast<ModelLoadEventObject*>(user)) {
            repointed = load->repointNodeTieRegion(before->id(), after->id());
        } else if (auto* constraint = dynamic_cast<ModelConstraintEventObject*>(user)) {
            repointed = constraint->repointNodeTiePoint(before->id(), after->id());
        }
        if (repointed) {
            changed.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(user));
        }
    }
    return changed;
}

EntityReference TieAssistantTool::getNodeTieByReferencePoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& point) {
    const ModelObject* region = modelObjectOf(point);
    if (region == nullptr || !LiveParts::isLive()) {
        return {};
    }
    for (ModelObject* tie :
         LiveParts::store().referrers(region->id(), icu::UnicodeString(host::objectclass::NodeTie2))) {
        const auto nodeTie = pointerTo<Zyn::EOM::IEOMNodeTieInterface>(tie);
        // The store lists a tie for any of its links, so a region that is merely an attachment
        // turns up too. If region 5 is an attachment of one tie and the reference region of
        // another, only the second passes.
        if (nodeTie && modelObjectOf(nodeTie->getReferenceRegion()) == region) {
            // A matching tie without an entity has nothing to return, so the search goes on to the
            // next one.
            if (ModelObject* entity = entityOf(*tie)) {
                return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)->getEntityReference();
            }
        }
    }
    return {};
}

}  // namespace host
