// Model load events: the event object, its entity of a type that follows its load, and the manager
// that makes them and lists the events of every kind.

#include <Eigen/Geometry>

#include <algorithm>
#include <array>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/propertykeys.h"
#include "host/base/liveparts.h"
#include "host/entity/entitykinds.h"
#include "host/loads/loadeventobjects.h"
#include "host/loads/regionobjects.h"
#include "host/model/classcast.h"
#include "host/model/entitylist.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IBaseEntityInterface;
using drovek::vorla::plugin::modeling::IModelLoadEventEntityManagerInterface;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Both the registration below and the manager's getEntities walk this list, so a type left out
// would get neither an entity maker nor a place in the listing. The types modelLoadEventTypeFor
// returns must all stand here.
constexpr std::array<const char16_t*, 5> EventTypes = {
    host::entitytype::ModelLoadEvent, host::entitytype::ModelLoadEventForceMoment,
    host::entitytype::ModelLoadEventEnforcedMotion, host::entitytype::ModelLoadEventPressure,
    host::entitytype::ModelLoadEventVariablePressure};

// The code the solver deck writes for an event acting through a remote region.
constexpr std::int32_t RemoteKindCode = 1;

// Registered under the base type name, the manager still answers for the types in EventTypes. It
// keeps no state of its own and reads the store on each call, so a fresh one can be made whenever
// it is asked for.
class ModelLoadEventManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                           IModelLoadEventEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return host::entitytype::ModelLoadEvent; }
    drovek::vorla::appfw::IEntities getEntities() override;
    // Builds the whole sorted listing just to count it, so the count agrees with getEntities but
    // costs as much.
    std::uint64_t getCount() override { return getEntities().size(); }
    // No definition set is known here to choose a narrower type by, so the entity gets the base
    // type; createModelLoadEvent is the call that picks one from the set.
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(host::entitytype::ModelLoadEvent, name, parent,
                                                               false);
    }
    Zyn::ZynSmartPointer<IBaseEntityInterface> createModelLoadEvent(
        std::int32_t code, const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& definitionSet,
        const Zyn::EOM::IEOMLoadEventSequence& applications, const EntityPointer& parent) override;
};

drovek::vorla::appfw::IEntities ModelLoadEventManager::getEntities() {
    std::vector<ModelObject*> events;
    for (const char16_t* type : EventTypes) {
        const auto some = LiveParts::store().ofType(type);
        events.insert(events.end(), some.begin(), some.end());
    }
    // The store was asked type by type, so the events stand grouped by kind until this sort. Ids 7
    // and 9 of one kind and 8 of another arrive as 7, 9, 8 and leave as 7, 8, 9.
    std::sort(events.begin(), events.end(), [](ModelObject* a, ModelObject* b) { return a->id() < b->id(); });
    drovek::vorla::appfw::IEntities out;
    for (ModelObject* event : events) {
        out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(event));
    }
    return out;
}

Zyn::ZynSmartPointer<IBaseEntityInterface> ModelLoadEventManager::createModelLoadEvent(
    std::int32_t code, const icu::UnicodeString& name,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& definitionSet,
    const Zyn::EOM::IEOMLoadEventSequence& applications, const EntityPointer& parent) {
    (void)code;
    // An object that is no load definition set leaves this pointer empty, and
    // modelLoadEventTypeFor then falls back to the base type.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> set;
    set.narrowFrom(definitionSet.target(), false);
    // The type must be known before the entity exists, because the entity is made under that name.
    // The set is therefore read here first and attached only afterwards, through the event
    // interface.
    const auto entity =
        ServiceHelper::getEntityFactory()->createEntity(modelLoadEventTypeFor(set), name, parent, false);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> event;
    event.narrowFrom(entity.target(), false);
    // Without an event interface there is nothing to hang the set and the applications on, so
    // callers must expect an empty result.
    if (!event) {
        return {};
    }
    // The set has to be in place before the listing is taken below, since the listing reads its
    // definitions through it.
    event->setLoadDefinitionSet(set);
    event->setApplications(applications);
    // The event takes what a scenario lists of it now, while its entity and its set were just
    // written, rather than at the first listing, which would read them again from a model that
    // has grown around them since.
    if (auto* object = classCast<ModelLoadEventObject>(modelObjectOf(event))) {
        (void)object->listing();
    }
    Zyn::ZynSmartPointer<IBaseEntityInterface> base;
    base.narrowFrom(entity.target(), false);
    return base;
}

// Runs during static initialisation for its side effects; the bool only gives the lambda a
// variable to initialise. The listed types share one entity class and one model object class.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::ModelLoadEvent,
                                EntityKinds::makerOf<ModelLoadEventObject>());
    for (const char16_t* type : EventTypes) {
        EntityKinds::add(type, EntityKinds::makerOf<ModelLoadEventEntity>());
        EntityKinds::addModelObjectClass(type, host::objectclass::ModelLoadEvent);
    }
    // One manager under the base type is enough, as its getEntities collects the narrower types
    // too.
    EntityKinds::addManager(host::entitytype::ModelLoadEvent, [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<ModelLoadEventManager>());
    });
    return true;
}();

Zyn::ZynDouble3DPoint pointOf(const Eigen::Vector3d& v) {
    return {v.x(), v.y(), v.z()};
}

// The frame of z-x-z Euler angles: R = Rz(alpha) Rx(beta) Rz(gamma), its axes the columns.
OrientationValue orientationOf(double alpha, double beta, double gamma) {
    // Angles are in radians, and gamma acts first on a vector, alpha last. With alpha = pi/2 and
    // the others 0, column 0 becomes (0, 1, 0) up to rounding, while column 2 stays (0, 0, 1).
    const Eigen::Matrix3d frame = (Eigen::AngleAxisd(alpha, Eigen::Vector3d::UnitZ()) *
                                   Eigen::AngleAxisd(beta, Eigen::Vector3d::UnitX()) *
                                   Eigen::AngleAxisd(gamma, Eigen::Vector3d::UnitZ()))
                                      .toRotationMatrix();
    // The y axis is not stored: the frame is a right-handed rotation, so y is z cross x.
    return {Zyn::ZynDouble3DPoint{alpha, beta, gamma}, pointOf(frame.col(0)), pointOf(frame.col(2))};
}

}  // namespace

// Decides in two steps: the load kind of the set wins if it names one, otherwise the class of the
// first definition does. What neither step recognises gets the base type.
icu::UnicodeString modelLoadEventTypeFor(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>& set) {
    if (!set) {
        return host::entitytype::ModelLoadEvent;
    }
    // A number that matches no case leaves the switch just as None does, and the definitions are
    // looked at next.
    switch (static_cast<LoadKind>(set->getLoadKind())) {
        case LoadKind::ForceMoment:
            return host::entitytype::ModelLoadEventForceMoment;
        case LoadKind::EnforcedMotion:
            return host::entitytype::ModelLoadEventEnforcedMotion;
        case LoadKind::Pressure:
            return host::entitytype::ModelLoadEventPressure;
        case LoadKind::VariablePressure:
            return host::entitytype::ModelLoadEventVariablePressure;
        case LoadKind::None:
            break;
    }
    const auto definitions = set->getDefinitions();
    // Only the first definition counts: a set holding a ForceMoment and then an EnforcedMotion
    // gives a force moment event. An empty set has nothing to go by and keeps the base type.
    if (!definitions.empty()) {
        const icu::UnicodeString type = definitions[0]->getTypeName();
        if (type == host::objectclass::ForceMoment || type == host::objectclass::DynamicForceMoment) {
            return host::entitytype::ModelLoadEventForceMoment;
        }
        if (type == host::objectclass::EnforcedDisplacement || type == host::objectclass::EnforcedMotion) {
            return host::entitytype::ModelLoadEventEnforcedMotion;
        }
    }
    return host::entitytype::ModelLoadEvent;
}

// The setters here write state through this one path. It applies the edit to a copy, compares,
// commits, and then moves the references from the old ids to the new. A setter that wrote around
// it would leave the index naming objects the event has dropped.
template <class Change>
void ModelLoadEventObject::change(Change&& apply) {
    ModelLoadEventState next = state_.state();
    apply(next);
    // Setting a value that is already there ends here, so it opens no edit and leaves the
    // references alone.
    if (next == state_.state()) {
        return;
    }
    // Must be a copy, not a reference: the commit on the next line overwrites the state it is
    // taken from, and the old ids are still needed for the removals below.
    const ModelLoadEventState before = state_.state();
    state_.edit() = std::move(next);
    const auto& after = state_.state();
    // Called after the commit, so whatever it does already sees the new set, and only when the
    // set's id differs; other edits leave it uncalled.
    if (before.definitionSet != after.definitionSet) {
        definitionSetChanged();
    }
    // The store's who-refers index follows every object the event names.
    for (const ObjectId id :
         {before.definitionSet, before.referenceConstraint, before.remoteRegion, before.coordinateSystem}) {
        // The four single links may be unset, which NoObject marks; such a link was never added,
        // so it must not be removed either.
        if (id != NoObject) {
            removeReferenceTo(id);
        }
    }
    // Old and new lists are not compared. Going from applications 4, 5 to 5, 6 removes 4 and 5,
    // then adds 5 and 6. An id held in two places is added once for each and removed once for
    // each.
    for (const auto* ids : {&before.applications, &before.nodeTieRegions, &before.nodeTieInstances}) {
        for (const ObjectId id : *ids) {
            removeReferenceTo(id);
        }
    }
    // Adding comes after all the removals, so an object that the edit keeps ends up referred to
    // again.
    for (const ObjectId id :
         {after.definitionSet, after.referenceConstraint, after.remoteRegion, after.coordinateSystem}) {
        if (id != NoObject) {
            addReferenceTo(id);
        }
    }
    for (const auto* ids : {&after.applications, &after.nodeTieRegions, &after.nodeTieInstances}) {
        for (const ObjectId id : *ids) {
            addReferenceTo(id);
        }
    }
}

// A plain field goes through change as well; the references are then taken out and put back as
// they were.
void ModelLoadEventObject::setDescription(const icu::UnicodeString& description) {
    change([&](ModelLoadEventState& s) { s.description = description; });
}

void ModelLoadEventObject::setDistributionType(bool distributed) {
    change([&](ModelLoadEventState& s) { s.distributed = distributed; });
}

// The state keeps an id rather than a pointer, so the set is looked up anew on each call. The
// result can be null, and the callers here check for that.
LoadDefinitionSetObject* ModelLoadEventObject::definitionSet() const {
    return classCast<LoadDefinitionSetObject>(liveIn(*this, state_.state().definitionSet));
}

ModelLoadEventObject::SetPointer ModelLoadEventObject::getLoadDefinitionSet() {
    return liveAs<Zyn::EOM::IEOMLoadDefinitionSetInterface>(*this, state_.state().definitionSet);
}

// One shared empty listing, so that listing() can return a reference even when it has nothing to
// show.
const ListedLoadEvent& noListing() {
    static const ListedLoadEvent None;
    return None;
}

// Fills a cache in two halves, each with its own flag: name and reference come from the event's
// entity, definitions from its set, so either half can be rebuilt alone. The caller gets the
// filled listing only if both entity and set exist, and the shared empty one otherwise.
const ListedLoadEvent& ModelLoadEventObject::listing() {
    if (!shown_.current) {
        const ModelObject* entity = entityOf(*this);
        // A missing entity is remembered too, so it is not searched for again while the flag
        // stands.
        shown_.entity = entity != nullptr;
        shown_.listing.name = entity == nullptr ? icu::UnicodeString() : entity->name();
        shown_.listing.reference = entity == nullptr ? EntityReference() : entityops::referenceOf(*entity);
        shown_.current = true;
    }
    // An event without an entity leaves here before its definitions are read and does not touch
    // their flag; the first call that gets past this point reads them.
    if (!shown_.entity) {
        return noListing();
    }
    if (!shown_.definitionsCurrent) {
        LoadDefinitionSetObject* set = definitionSet();
        shown_.set = set != nullptr;
        shown_.listing.definitions = set == nullptr ? noListing().definitions : set->getListedDefinitions();
        shown_.definitionsCurrent = true;
    }
    return shown_.set ? shown_.listing : noListing();
}

// Only the id is stored. If it differs from the old one, change also calls definitionSetChanged.
void ModelLoadEventObject::setLoadDefinitionSet(const SetPointer& set) {
    const ObjectId id = idOf(set.target());
    change([&](ModelLoadEventState& s) { s.definitionSet = id; });
}

ModelLoadEventObject::ConstraintPointer ModelLoadEventObject::getReferenceConstraint() {
    return liveAs<Zyn::EOM::IEOMModelConstraintEventInterface>(*this, state_.state().referenceConstraint);
}

void ModelLoadEventObject::setReferenceConstraint(const ConstraintPointer& constraint) {
    const ObjectId id = idOf(constraint.target());
    change([&](ModelLoadEventState& s) { s.referenceConstraint = id; });
}

Zyn::EOM::IEOMLoadEventSequence ModelLoadEventObject::getApplications() {
    return liveSequence<Zyn::EOM::IEOMLoadEventInterface>(*this, state_.state().applications);
}

void ModelLoadEventObject::setApplications(const Zyn::EOM::IEOMLoadEventSequence& applications) {
    const auto ids = idsOf(applications);
    change([&](ModelLoadEventState& s) { s.applications = ids; });
}

void ModelLoadEventObject::clearApplications() {
    change([&](ModelLoadEventState& s) { s.applications.clear(); });
}

// Asks the resolved sequence and not the stored ids, so the answer agrees with what
// getApplications hands out.
bool ModelLoadEventObject::hasApplications() {
    return !getApplications().empty();
}

ModelLoadEventObject::RegionPointer ModelLoadEventObject::getRemoteRegion() {
    return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().remoteRegion);
}

void ModelLoadEventObject::setRemoteRegion(const RegionPointer& region) {
    const ObjectId id = idOf(region.target());
    change([&](ModelLoadEventState& s) { s.remoteRegion = id; });
}

void ModelLoadEventObject::clearRemoteRegion() {
    change([&](ModelLoadEventState& s) { s.remoteRegion = NoObject; });
}

// Regions and instances go in through a single change, so no state with new regions beside old
// instances is committed and the references move once.
void ModelLoadEventObject::setNodeTieRegions(const Zyn::EOM::IEOMRegionSequence& regions,
                                             const Zyn::EOM::IEOMObjectSequence& instances) {
    const auto regionIds = idsOf(regions);
    const auto instanceIds = idsOf(instances);
    change([&](ModelLoadEventState& s) {
        s.nodeTieRegions = regionIds;
        s.nodeTieInstances = instanceIds;
    });
}

void ModelLoadEventObject::clearNodeTieRegions() {
    change([&](ModelLoadEventState& s) {
        s.nodeTieRegions.clear();
        s.nodeTieInstances.clear();
    });
}

// Swaps a region id in place, keeping the order and the instances. With regions 3, 8, 3, going
// from 3 to 5 gives 5, 8, 5 and true; asking for 4 changes nothing and gives false.
bool ModelLoadEventObject::repointNodeTieRegion(ObjectId from, ObjectId to) {
    // Refers into the current state, so it is used only before change, which replaces that state.
    const auto& regions = state_.state().nodeTieRegions;
    if (std::find(regions.begin(), regions.end(), from) == regions.end()) {
        return false;
    }
    change([&](ModelLoadEventState& s) {
        std::replace(s.nodeTieRegions.begin(), s.nodeTieRegions.end(), from, to);
    });
    return true;
}

Zyn::EOM::IEOMRegionSequence ModelLoadEventObject::getNodeTieRegions() {
    return liveSequence<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().nodeTieRegions);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> ModelLoadEventObject::getCoordinateSystem() {
    return liveAs<Zyn::EOM::IEOMCoordSystemInterface>(*this, state_.state().coordinateSystem);
}

void ModelLoadEventObject::setCoordinateSystem(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system) {
    const ObjectId id = idOf(system.target());
    change([&](ModelLoadEventState& s) { s.coordinateSystem = id; });
}

// Stores the angles together with the axes worked out from them. The flag is needed because zero
// angles are a valid orientation and must differ from none being set.
void ModelLoadEventObject::setOrientation(double alpha, double beta, double gamma) {
    const OrientationValue value = orientationOf(alpha, beta, gamma);
    change([&](ModelLoadEventState& s) {
        s.orientation = value;
        s.orientationSet = true;
    });
}

// Resets the value along with the flag, so no old axes linger in the state that change compares.
void ModelLoadEventObject::clearOrientation() {
    change([&](ModelLoadEventState& s) {
        s.orientation = OrientationValue{};
        s.orientationSet = false;
    });
}

// Takes the value as it is and does not work the axes out from the angles, so the caller must pass
// axes that fit them.
void ModelLoadEventObject::setOrientationValue(const OrientationValue& value) {
    change([&](ModelLoadEventState& s) {
        s.orientation = value;
        s.orientationSet = true;
    });
}

// Follows the remote region at each call: 1 while the event resolves one, 0 otherwise, so clearing
// the region brings the code back to 0 by itself.
std::int32_t ModelLoadEventObject::getKindCode() {
    return getRemoteRegion() ? RemoteKindCode : 0;
}

void ModelLoadEventObject::setKindCode(std::int32_t code) {
    change([&](ModelLoadEventState& s) { s.kindCode = code; });
}

void ModelLoadEventObject::setElementId(std::int64_t id) {
    change([&](ModelLoadEventState& s) { s.elementId = id; });
}

// Before an edit the host marks what the event's derived data come from, so that it rebuilds them
// and their observers hear of it: the applications, the remote region, the event itself.
void ModelLoadEventObject::prepareModification1() {
    Zyn::EOM::IEOMObjectSequence objects;
    // Each application is converted to the general object interface, which is the element type of
    // the list. An event without applications still makes the call, with an empty list.
    for (const auto& application : getApplications()) {
        objects.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(application));
    }
    (void)PluginHelper::addToGenerateList(objects);
}

void ModelLoadEventObject::prepareModification2() {
    Zyn::EOM::IEOMObjectSequence objects;
    if (const auto remote = getRemoteRegion()) {
        objects.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(remote));
    }
    (void)PluginHelper::addToGenerateList(objects);
}

void ModelLoadEventObject::prepareModification3() {
    Zyn::EOM::IEOMObjectSequence objects;
    objects.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(this));
    (void)PluginHelper::addToGenerateList(objects);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> ModelLoadEventEntity::getModelLoadEvent() {
    return pointerTo<Zyn::EOM::IEOMModelLoadEventInterface>(modelObject());
}

Zyn::ZynSmartPointer<IBaseEntityInterface> ModelLoadEventEntity::getLoadDefinitionEntity() {
    // The set's first live definition, read from the ids the set keeps: a tool asks for it once for
    // every item of a table, and a sequence of all the definitions made for each question was most
    // of the work.
    const auto* event = classCast<ModelLoadEventObject>(modelObject());
    // Any link may be missing: the event, its set, or the store the set lives in. Each case leaves
    // the definition null, and the result is made from a null entity.
    const LoadDefinitionSetObject* set = event == nullptr ? nullptr : event->definitionSet();
    ModelObject* definition = nullptr;
    if (set != nullptr && set->store() != nullptr) {
        for (const ObjectId id : set->definitionIds()) {
            // An id whose object is gone finds null and the loop tries the next one: with ids 11,
            // 12, 13 and 11 deleted, 12 is taken.
            definition = set->store()->find(id);
            if (definition != nullptr) {
                break;
            }
        }
    }
    return pointerTo<IBaseEntityInterface>(definition == nullptr ? nullptr : entityOf(*definition));
}

// Gives the entities of the event's applications in the order of the stored ids, dropping ids
// without an object, objects without an entity and entities no longer live. getChildren and
// getChildCount both use it, so they agree on which applications count.
std::vector<ModelObject*> ModelLoadEventEntity::heldApplications() const {
    std::vector<ModelObject*> held;
    const auto* event = classCast<ModelLoadEventObject>(modelObject());
    if (event == nullptr || event->store() == nullptr) {
        return held;
    }
    for (const ObjectId id : event->applicationIds()) {
        ModelObject* application = event->store()->find(id);
        if (ModelObject* entity = application == nullptr ? nullptr : entityOf(*application);
            entity != nullptr && entity->live()) {
            held.push_back(entity);
        }
    }
    return held;
}

// Applications come after the children the base class reports. They are appended to a local
// sequence and wrapped in a new list on each call.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> ModelLoadEventEntity::getChildren() {
    drovek::vorla::appfw::IEntities children = EntityImpl::getChildren()->getEntities();
    for (ModelObject* application : heldApplications()) {
        children.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(application));
    }
    return EntityList::make(children);
}

// Must add up the same two parts that getChildren joins, or the count and the list would disagree.
std::uint64_t ModelLoadEventEntity::getChildCount() {
    return EntityImpl::getChildCount() + heldApplications().size();
}

namespace {

// Empty when the event has no definition entity or when that entity is no variable pressure;
// getItem and fillAllItems both turn this into a failure.
Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IVariablePressureEntityInterface> variablePressureOf(
    ModelLoadEventEntity& event) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IVariablePressureEntityInterface> pressure;
    pressure.narrowFrom(event.getLoadDefinitionEntity().target(), false);
    return pressure;
}

}  // namespace

Zyn::ZynResult_22_3 ModelLoadEventEntity::getItem(const std::string& key, EntityReference& item) {
    const auto pressure = variablePressureOf(*this);
    // Fails alike for a missing pressure and for a key that findItem does not find; the order of
    // the test keeps findItem from being called through an empty pointer.
    return pressure && pressure->findItem(key, item) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 ModelLoadEventEntity::fillAllItems(IEntityReferenceListInterface& list) {
    const auto pressure = variablePressureOf(*this);
    if (!pressure) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Only appends, so items the caller's list already holds stay in front. A pressure without
    // items is still a success, unlike an event without a pressure.
    for (const EntityReference& item : pressure->allItems()) {
        list.append(item);
    }
    return {};
}

// The text lives on the event object, not on the entity. Without an event it reads as empty, and
// setDescription does nothing.
icu::UnicodeString ModelLoadEventEntity::description() {
    const auto event = getModelLoadEvent();
    return event ? event->getDescription() : icu::UnicodeString();
}

void ModelLoadEventEntity::setDescription(const icu::UnicodeString& description) {
    if (const auto event = getModelLoadEvent()) {
        event->setDescription(description);
    }
}

// Built on the first call and shared by the entities of this class. It holds member functions
// rather than values, so each entity still reads and writes its own description.
const EntityProperties& ModelLoadEventEntity::properties() const {
    static const EntityProperties Table{{
        readWrite<ModelLoadEventEntity>(host::propertykey::Description, &ModelLoadEventEntity::description,
                                        &ModelLoadEventEntity::setDescription),
    }};
    return Table;
}

// Gives 0 when no model is live, so a caller has to tell that from a reserved id.
std::int64_t ModelingIDHelper::getNextGlobalAvailabelElementID(std::int32_t seed) {
    return LiveParts::isLive() ? MeshHelper::reserveElementId(seed) : 0;
}

// The object serves only as a condition: null gives 0 and reserves nothing, while any other object
// leads to a reservation with seed 0, whatever it is.
std::int64_t ModelingIDHelper::getNextAvaialbleElementID(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return object ? getNextGlobalAvailabelElementID(0) : 0;
}

}  // namespace host
