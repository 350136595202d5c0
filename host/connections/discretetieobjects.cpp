// Discrete ties and their representations: the manager that finds the tie of a kind on an
// instance or makes it, and the representation's making of node ties from their bundle.

#include "host/connections/discretetieobjects.h"

#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/tierecords.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/tools/entconvert.h"
#include "host/base/liveparts.h"
#include "host/entity/entitykinds.h"
#include "host/loads/regionobjects.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using drovek::vorla::appfw::IDiscreteTieRepEntityManagerInterface;
using drovek::vorla::plugin::modeling::DataBunch;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using RepPointer = IDiscreteTieRepEntityManagerInterface::RepPointer;

constexpr const char* DefaultTieName = "DEFAULT_NAME_DISCRETE_TIE";

// Null for NoObject, when no model is live, or when the store has no such object. The live test
// comes before the store is reached, so callers can pass any stored id and test only the result.
ModelObject* liveObject(ObjectId id) {
    return id == NoObject || !LiveParts::isLive() ? nullptr : LiveParts::store().find(id);
}

// A null object gives null as well, so callers pass on a failed lookup or creation unchecked and
// test once afterwards.
DiscreteTieRepEntity* repOf(ModelObject* object) {
    return dynamic_cast<DiscreteTieRepEntity*>(object);
}

// Whether a node tie of the model carries the name.
bool nodeTieNamed(const icu::UnicodeString& name) {
    // Other objects may share the name, such as the node tie's own entity; only the model object's
    // class counts as a clash.
    for (const ModelObject* object : LiveParts::store().named(name)) {
        if (object->typeKey() == objectclass::NodeTie2) {
            return true;
        }
    }
    return false;
}

// The ties panel, its edits and a repair find a node tie by its name, so a new node tie takes the
// name asked for only while no other node tie carries it, and else the first free "name (N)".
icu::UnicodeString freeNodeTieName(const icu::UnicodeString& requested) {
    // An empty name goes through as it is and gets no number.
    if (requested.isEmpty()) {
        return requested;
    }
    icu::UnicodeString name = requested;
    // The suffix is always put on the requested name, not on the last try. With "Bolt" and "Bolt
    // (1)" taken, the tries are "Bolt", "Bolt (1)" and "Bolt (2)", and the last is returned.
    // Asking for a taken "Bolt (1)" gives "Bolt (1) (1)" if that is free.
    for (std::uint32_t number = 1; nodeTieNamed(name); ++number) {
        name = requested + u" (" + icu::UnicodeString::fromUTF8(std::to_string(number)) + u")";
    }
    return name;
}

// The next default name of a discrete tie: the pattern and the first number no tie has.
icu::UnicodeString nextTieName() {
    // The name put together below must keep the form of the counter's pattern, text, one space,
    // number; otherwise the counter would not recognise names made here and would hand out the
    // same number again.
    const icu::UnicodeString text = LocalStr(DefaultTieName).getUStr();
    const std::uint32_t number =
        LiveParts::store().nextNameCounter(icu::UnicodeString(entitytype::DiscreteTieRep), text + u" %d");
    icu::UnicodeString name = text;
    name += u" ";
    name += icu::UnicodeString::fromUTF8(std::to_string(number));
    return name;
}

// Keeps no state of its own: lookups go to the live store on each call, so there is no cache to
// update when ties are made, renamed or deleted.
class DiscreteTieRepManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                           IDiscreteTieRepEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return entitytype::DiscreteTieRep; }
    drovek::vorla::appfw::IEntities getEntities() override {
        drovek::vorla::appfw::IEntities out;
        for (ModelObject* rep : LiveParts::store().ofType(entitytype::DiscreteTieRep)) {
            out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(rep));
        }
        return out;
    }
    std::uint64_t getCount() override { return LiveParts::store().countOfType(entitytype::DiscreteTieRep); }
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(entitytype::DiscreteTieRep, name, parent,
                                                               false);
    }

    // A tie is identified by its two kind flags, its mask and its instance, and the first match is
    // returned. With `create` false a miss gives an empty pointer and leaves the model unchanged.
    // The instance is compared by its model object's id, which is why the given pointer is first
    // resolved with underlyingObject.
    RepPointer findOrCreate(bool compliant, bool custom, std::uint64_t dof, const EntityPointer& instance,
                            bool create) override {
        ModelObject* instanceObject = underlyingObject(modelObjectOf(instance));
        if (instanceObject == nullptr || !LiveParts::isLive()) {
            return {};
        }
        // The mask counts only for a custom kind. Zeroing it otherwise lets requests with custom
        // false and dof 5 or 9 find the same tie, and as makeTie stores this same mask, later
        // searches match too.
        const std::uint64_t mask = custom ? dof : 0;
        for (ModelObject* object : LiveParts::store().ofType(entitytype::DiscreteTieRep)) {
            DiscreteTieRepEntity* rep = repOf(object);
            // A representation without its model object has no kind to compare and is passed over.
            if (rep != nullptr && rep->tie() != nullptr &&
                rep->tie()->isKind(compliant, custom, mask, instanceObject->id())) {
                return pointerTo<drovek::vorla::appfw::IDiscreteTieRepEntityInterface>(rep);
            }
        }
        return create ? makeTie(compliant, custom, mask, *instanceObject, instance) : RepPointer();
    }

    // Makes a new tie on each call without searching for an existing one, and sets neither kind
    // nor group owner itself. An empty or absent name makes nothing.
    RepPointer createFromParameters(const Zyn::CmdParameters& parameters) override {
        const icu::UnicodeString name =
            DataBunch(parameters).getValueOr(tieeditkey::DiscreteTieName, icu::UnicodeString());
        if (name.isEmpty() || !LiveParts::isLive()) {
            return {};
        }
        const EntityPointer entity = ServiceHelper::getEntityFactory()->createEntity(
            entitytype::DiscreteTieRep, name, EntityPointer(), false);
        DiscreteTieRepEntity* rep = repOf(modelObjectOf(entity));
        return rep == nullptr ? RepPointer()
                              : pointerTo<drovek::vorla::appfw::IDiscreteTieRepEntityInterface>(rep);
    }

    // Accepts the representation itself, a node tie's entity or a node tie's model object. The two
    // steps must stay in this order: the model object is first turned into its entity, and that
    // entity's parent is then the representation. Other objects fail the cast in repOf and give an
    // empty pointer.
    RepPointer getRepEntity(const EntityReference& reference) override {
        ModelObject* object = liveObject(reference.objectId());
        if (object != nullptr && object->typeKey() == objectclass::NodeTie2) {
            object = entityOf(*object);
        }
        if (object != nullptr && object->typeKey() == entitytype::NodeTie) {
            object = liveObject(object->parentId());
        }
        DiscreteTieRepEntity* rep = repOf(object);
        return rep == nullptr ? RepPointer()
                              : pointerTo<drovek::vorla::appfw::IDiscreteTieRepEntityInterface>(rep);
    }

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getNodeTieObject(
        const EntityReference& reference) override {
        // The reference may name the node tie's entity or its model object; both resolve to the
        // model object, and the class test turns away other kinds.
        ModelObject* object = underlyingObject(liveObject(reference.objectId()));
        return object != nullptr && object->typeKey() == objectclass::NodeTie2
                   ? pointerTo<Zyn::EOM::IEOMObjectInterface>(object)
                   : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
    }

    // A glyph's object is a piece the node tie owns.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getGlyphObject(
        const EntityReference& glyph) override {
        // Climbs the parents starting with the referenced object itself, so a reference to the
        // node tie's model object is answered at once. The walk ends empty when a parent id no
        // longer leads to a live object.
        for (ModelObject* object = liveObject(glyph.objectId()); object != nullptr;
             object = liveObject(object->parentId())) {
            if (object->typeKey() == objectclass::NodeTie2) {
                return pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
            }
        }
        return {};
    }

  private:
    // Makes the entity under the next default name, then sets kind and owner. The two ids differ
    // in origin: the kind keeps the instance's model object, which isKind compares, while the
    // group owner is the object behind the pointer the caller passed.
    static RepPointer makeTie(bool compliant, bool custom, std::uint64_t dof, const ModelObject& instance,
                              const EntityPointer& instanceEntity) {
        const EntityPointer entity = ServiceHelper::getEntityFactory()->createEntity(
            entitytype::DiscreteTieRep, nextTieName(), EntityPointer(), false);
        DiscreteTieRepEntity* rep = repOf(modelObjectOf(entity));
        if (rep == nullptr || rep->tie() == nullptr) {
            return {};
        }
        rep->tie()->setKind(compliant, custom, dof, instance.id());
        rep->setGroupOwner(idOf(instanceEntity.target()));
        return pointerTo<drovek::vorla::appfw::IDiscreteTieRepEntityInterface>(rep);
    }
};

// The initialiser runs the registrations once when the program's static objects are set up; the
// value itself only gives them something to initialise.
const bool Registered = [] {
    EntityKinds::add(entitytype::DiscreteTieRep, EntityKinds::makerOf<DiscreteTieRepEntity>());
    EntityKinds::addObjectClass(objectclass::DiscreteTie, EntityKinds::makerOf<DiscreteTieObject>());
    EntityKinds::addModelObjectClass(entitytype::DiscreteTieRep, objectclass::DiscreteTie);
    // Each request gets a new manager, which works because managers hold no state.
    EntityKinds::addManager(entitytype::DiscreteTieRep, [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<DiscreteTieRepManager>());
    });
    return true;
}();

// Where the node tie's reference point stands: the typed point, else the picked vertex or node.
std::optional<Zyn::ZynDouble3DPoint> referenceLocation(const drovek::vorla::plugin::modeling::NodeTie& tie,
                                                       const EntityReferenceSequence& picks) {
    // A typed point wins over picks. Of several picks only the first gives the location, and with
    // neither there is none.
    if (tie.hasTransformPoint) {
        return tie.transformPoint;
    }
    return picks.empty() ? std::nullopt : GeometryHelp::getLocation(picks[0]);
}

// The picks a record's reference point stands on; none for a typed point.
EntityReferenceSequence referencePicksOf(const drovek::vorla::plugin::modeling::NodeTie& record) {
    return record.referencePoint && !record.hasTransformPoint ? EntConvert::toEntRefSeq(record.referencePoint)
                                                              : EntityReferenceSequence();
}

// The instance a node tie's regions lie on: the one that holds all the picks, else the tie's own.
ObjectId regionOwnerOf(const EntityReferenceSequence& picks, Zyn::EOM::IEOMNodeTieInterface& tie) {
    // The fallback reads the instance from the node tie, so that must be set before its regions
    // are built.
    const auto common = DiscreteTieHelper::getCommonEOMInstance(picks, {});
    return idOf(common ? common.target() : tie.getInstance().target());
}

}  // namespace

// All picks go into one region, so the result holds one entry, or none when the tie, the picks or
// the live model is missing.
Zyn::EOM::IEOMRegionSequence DiscreteTieHelper::buildAttachmentRegions(
    const EntityReferenceSequence& picks, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie) {
    Zyn::EOM::IEOMRegionSequence regions;
    if (!tie || modelObjectOf(tie) == nullptr || picks.empty() || !LiveParts::isLive()) {
        return regions;
    }
    auto& region = ApplicationRegionObject::add(LiveParts::store(), picks, regionOwnerOf(picks, *tie));
    regions.push_back(pointerTo<Zyn::EOM::IEOMRegionInterface>(&region));
    return regions;
}

// Builds a point region at the reference location and makes it a child of the node tie's model
// object. A picked point also gets an application region over the picks, linked to the point; a
// typed one does not. Without a location nothing is added to the store.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> DiscreteTieHelper::buildReferenceRegion(
    const drovek::vorla::plugin::modeling::NodeTie& record,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie) {
    ModelObject* tieObject = modelObjectOf(tie);
    const auto location = referenceLocation(record, referencePicksOf(record));
    if (tieObject == nullptr || !LiveParts::isLive() || !location) {
        return {};
    }
    auto& point = PointRegionObject::add(LiveParts::store(), *location, !record.hasTransformPoint);
    LiveParts::store().setParent(point, tieObject->id());
    if (const EntityReferenceSequence picks = referencePicksOf(record); !picks.empty()) {
        auto& picked = ApplicationRegionObject::add(LiveParts::store(), picks, regionOwnerOf(picks, *tie));
        point.setRegion(pointerTo<Zyn::EOM::IEOMApplicationRegionInterface>(&picked));
    }
    // Zero stands for no node id, and the point's own is then left alone.
    if (record.refPointID != 0) {
        point.setNodeId(static_cast<std::int64_t>(record.refPointID));
    }
    return pointerTo<Zyn::EOM::IEOMRegionInterface>(&point);
}

// The state holds only the instance's id, which is looked up again on each call.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> DiscreteTieObject::getInstance() {
    return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
}

Zyn::EOM::IEOMNodeTieSequence DiscreteTieObject::getNodeTies() {
    Zyn::EOM::IEOMNodeTieSequence ties;
    if (store() == nullptr) {
        return ties;
    }
    for (ModelObject* child : store()->children(id())) {
        // Children that are not node ties fail the conversion, and node ties no longer live are
        // left out.
        if (auto tie = pointerTo<Zyn::EOM::IEOMNodeTieInterface>(child); tie && child->live()) {
            ties.push_back(tie);
        }
    }
    return ties;
}

Zyn::ZynResult_22_3 DiscreteTieObject::setName(const icu::UnicodeString& name) {
    rename(name);
    // The entity carries a name of its own, so both are renamed here; a tie without an entity just
    // renames itself.
    if (ModelObject* entity = entityOf(*this)) {
        entity->rename(name);
    }
    return {};
}

void DiscreteTieObject::setKind(bool compliant, bool custom, std::uint64_t dof, ObjectId instance) {
    const DiscreteTieState next{compliant, custom, dof, instance};
    // Setting an equal kind makes no edit and no relinking.
    if (!(next == state_.state())) {
        // The old instance must be read before the edit overwrites it, since relink needs both the
        // old and the new id.
        const ObjectId before = state_.state().instance;
        state_.edit() = next;
        relink(*this, before, instance);
    }
}

// The mask is compared even for a kind that is not custom, so callers must pass 0 there, as
// findOrCreate does. A tie that is no longer live matches nothing.
bool DiscreteTieObject::isKind(bool compliant, bool custom, std::uint64_t dof, ObjectId instance) const {
    return live() && state_.state() == DiscreteTieState{compliant, custom, dof, instance};
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> DiscreteTieRepEntity::getGroupOwner() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(liveObject(state_.state().owner));
}

void DiscreteTieRepEntity::setGroupOwner(ObjectId owner) {
    // Writing only on a change keeps a repeated call from opening an edit of the journaled state.
    if (state_.state().owner != owner) {
        state_.edit().owner = owner;
    }
}

void DiscreteTieRepEntity::setGroup(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& group) {
    const ObjectId id = idOf(group.target());
    if (state_.state().group != id) {
        state_.edit().group = id;
    }
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> DiscreteTieRepEntity::getGroup() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(liveObject(state_.state().group));
}

// Matches children by exact name, so the caller must pass the name addNodeTie handed back, which
// can differ from the one requested.
host::EntityReferenceSequence DiscreteTieRepEntity::getNodeTieGlyphs(const icu::UnicodeString& nodeTie) {
    host::EntityReferenceSequence glyphs;
    const auto children = getChildren();
    if (!children) {
        return glyphs;
    }
    for (const auto& child : children->getEntities()) {
        if (child->getName() == nodeTie) {
            glyphs.push_back(child->getEntityReference());
        }
    }
    return glyphs;
}

// Null when the entity has no model object or one of another class; callers check before use.
DiscreteTieObject* DiscreteTieRepEntity::tie() const {
    return dynamic_cast<DiscreteTieObject*>(modelObject());
}

// Turns a parameter bundle into a node tie: an entity under this representation and a model object
// under the discrete tie. `name` is written only on success.
Zyn::ZynResult_22_3 DiscreteTieRepEntity::addNodeTie(const Zyn::CmdParameters& parameters,
                                                     icu::UnicodeString& name) {
    const DataBunch bundle(parameters);
    drovek::vorla::plugin::modeling::NodeTie record;
    DiscreteTieObject* owner = tie();
    if (owner == nullptr || !bundle.getValue(tiekey::Tie, record) || !record.attachmentPoints) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityReferenceSequence attachments = EntConvert::toEntRefSeq(record.attachmentPoints);
    const EntityReferenceSequence picks = referencePicksOf(record);
    const auto location = referenceLocation(record, picks);
    // Attachments and location are checked before the factory is called, so a record lacking
    // either fails without making an entity.
    if (attachments.empty() || !location) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto entity = ServiceHelper::getEntityFactory()->createEntity(
        entitytype::NodeTie, freeNodeTieName(record.name),
        pointerTo<drovek::vorla::appfw::IEntityInterface>(this), false);
    ModelObject* object = underlyingObject(modelObjectOf(entity));
    auto nodeTie = pointerTo<Zyn::EOM::IEOMNodeTieInterface>(object);
    if (!nodeTie) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Entity and model object hang in separate trees: getNodeTieGlyphs finds the entity under the
    // representation, while getNodeTies finds the object under the tie.
    LiveParts::store().setParent(*object, owner->id());
    // Comes before both region calls, because regionOwnerOf falls back on this instance when the
    // picks share none.
    nodeTie->setInstance(owner->getInstance());
    nodeTie->setDescription(record.description);
    // A bundle without its own values gives false for the dof definition and all degrees of
    // freedom for the mask.
    nodeTie->setDefinition({record.distributionType, record.distributionProperty,
                            bundle.getValueOr(tiekey::DofDefinition, false),
                            bundle.getValueOr(tiekey::Dof, BitDegreeFreedom::All)});
    nodeTie->setAttachmentRegions(DiscreteTieHelper::buildAttachmentRegions(attachments, nodeTie));
    drovek::vorla::plugin::modeling::AttachmentDofs attachmentDofs;
    // Dofs per attachment are applied only when both distribution flags are set and the bundle
    // carries them.
    if (record.distributionType && record.distributionProperty &&
        bundle.getValue(tieeditkey::AttachmentDofs, attachmentDofs)) {
        nodeTie->setAttachmentDofs(attachmentDofs);
    }
    nodeTie->setReferenceRegion(DiscreteTieHelper::buildReferenceRegion(record, nodeTie));
    // Read back from the entity because freeNodeTieName may have added a number to the requested
    // name.
    name = entity->getName();
    return {};
}

}  // namespace host
