/*
 * Keeps the state of fixed constraints, of their applications to regions and of the model
 * constraint events that gather those applications, and registers their makers during static
 * initialisation. Objects hold one another by id: getters resolve the id at each call, while
 * setters read the old id, store the new one and then hand both to relink. Edits of a state go
 * through its class's change, which works on a copy and writes back only real differences. The way
 * back from an application to its events is not stored but found among the store's referrers.
 */
#include "host/loads/constraintobjects.h"

#include <algorithm>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/constraints.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/base/liveparts.h"
#include "host/loads/regionobjects.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// The element mode of a constraint whose element ties its remote point to the regions.
constexpr std::int32_t RemoteElementMode = 1;

using drovek::vorla::plugin::modeling::IModelConstraintEventEntityManagerInterface;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The ids a state keeps in place, and the same as a list for the links they stand for.
ObjectIds heldIds(const std::vector<ObjectId>& ids) {
    ObjectIds held;
    for (const ObjectId id : ids) {
        held.push_back(id);
    }
    return held;
}

std::vector<ObjectId> listOf(const ObjectIds& ids) {
    return {ids.begin(), ids.end()};
}

ModelObject* entityModelObject(const ModelObject* entity) {
    const auto* link = dynamic_cast<const EntityLink*>(entity);
    return link == nullptr ? nullptr : link->modelObject();
}

// Holds no list of its own: the entities and their count are read from the live store at each
// call, so there is nothing to keep in step.
class ModelConstraintEventManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                           IModelConstraintEventEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return host::entitytype::ModelConstraintEvent; }
    drovek::vorla::appfw::IEntities getEntities() override {
        drovek::vorla::appfw::IEntities out;
        for (ModelObject* event : LiveParts::store().ofType(host::entitytype::ModelConstraintEvent)) {
            out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(event));
        }
        return out;
    }
    std::uint64_t getCount() override {
        return LiveParts::store().countOfType(host::entitytype::ModelConstraintEvent);
    }
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(host::entitytype::ModelConstraintEvent, name,
                                                               parent, false);
    }
    // Makes the entity first, without a parent, then reaches the event through it. If the entity
    // does not narrow to the event interface, the result is empty and no observer is told from
    // here.
    EntityPointer createModelConstraintEvent(
        const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) override {
        auto entity = createEntity(name, {});
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> event;
        event.narrowFrom(entity.target(), false);
        if (!event) {
            return {};
        }
        // The constraint goes in before the observers are told, so that one which reads the event
        // on this notice finds it already set.
        event->addConstraint(constraint);
        // Whoever offers the model's constraints (a load's reference constraint) lists it anew.
        EntityObserverManager::instance().entityChanged(entity, ChangeKind::Added);
        return entity;
    }
};

// Fixed constraints and applications each get an object class, an entity type and the tie between
// the two, while the event gets an object class and a manager. That manager has no state of its
// own, so a new one can be made at each request.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::FixedConstraint,
                                EntityKinds::makerOf<FixedConstraintObject>());
    EntityKinds::add(host::entitytype::FixedConstraint, EntityKinds::makerOf<PlainEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::FixedConstraint, host::objectclass::FixedConstraint);
    EntityKinds::addObjectClass(host::objectclass::ApplyAppRegConstraint,
                                EntityKinds::makerOf<ConstraintApplicationObject>());
    EntityKinds::add(host::entitytype::FCApply, EntityKinds::makerOf<ConstraintApplicationEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::FCApply, host::objectclass::ApplyAppRegConstraint);
    EntityKinds::addObjectClass(host::objectclass::ModelConstraintEvent,
                                EntityKinds::makerOf<ModelConstraintEventObject>());
    EntityKinds::addManager(host::entitytype::ModelConstraintEvent, [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<ModelConstraintEventManager>());
    });
    return true;
}();

}  // namespace

// Fixed constraints.

template <class Change>
void FixedConstraintObject::change(Change&& apply) {
    // The edit is tried on a copy, and edit() is reached only if the copy differs. Setting
    // attribute id 5 where 5 is already stored leaves the state alone.
    FixedConstraintState next = state_.state();
    apply(next);
    if (next != state_.state()) {
        state_.edit() = next;
    }
}

void FixedConstraintObject::setAttributeId(std::uint32_t id) {
    change([&](FixedConstraintState& s) { s.attributeId = id; });
}

// Resets the flag along with the code so that an earlier setNoComponents does not linger: after
// that call, setDofCode(3) leaves 3 and false.
void FixedConstraintObject::setDofCode(std::int32_t code) {
    change([&](FixedConstraintState& s) {
        s.dofCode = code;
        s.noComponents = false;
    });
}

// Only the flag separates this from unsetDofCode, since both leave the code at 0, so whoever reads
// the code must look at noComponents too.
void FixedConstraintObject::setNoComponents() {
    change([](FixedConstraintState& s) {
        s.dofCode = 0;
        s.noComponents = true;
    });
}

void FixedConstraintObject::unsetDofCode() {
    change([](FixedConstraintState& s) {
        s.dofCode = 0;
        s.noComponents = false;
    });
}

void FixedConstraintObject::setKindCode(std::int32_t kind) {
    change([&](FixedConstraintState& s) { s.kind = kind; });
}

// Applications.

template <class Change>
void ConstraintApplicationObject::change(Change&& apply) {
    AppliedConstraintState next = state_.state();
    apply(next);
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

// The old ids come from a copy because change replaces the state. Both ends are stored in one
// change, and each is then relinked from its own old id.
void ConstraintApplicationObject::link(ObjectId instance, ObjectId constraint) {
    const AppliedConstraintState before = state_.state();
    change([&](AppliedConstraintState& s) {
        s.instance = instance;
        s.constraint = constraint;
    });
    relink(*this, before.instance, instance);
    relink(*this, before.constraint, constraint);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> ConstraintApplicationObject::getConstraint() {
    return liveAs<Zyn::EOM::IEOMFixedConstraintInterface>(*this, state_.state().constraint);
}

void ConstraintApplicationObject::setConstraint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) {
    const ObjectId before = state_.state().constraint;
    const ObjectId after = idOf(constraint.target());
    change([&](AppliedConstraintState& s) { s.constraint = after; });
    relink(*this, before, after);
}

Zyn::EOM::IEOMRegionSequence ConstraintApplicationObject::getApplicationRegions() {
    return liveSequence<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().regions);
}

// Replaces the whole list rather than adding to it, so the old ids are copied out before the state
// is written.
void ConstraintApplicationObject::setApplicationRegions(const Zyn::EOM::IEOMRegionSequence& regions) {
    const std::vector<ObjectId> before = listOf(state_.state().regions);
    const std::vector<ObjectId> after = idsOf(regions);
    change([&](AppliedConstraintState& s) { s.regions = heldIds(after); });
    relinkAll(*this, before, after);
}

void ConstraintApplicationObject::setRigidDistribution(bool rigid) {
    change([&](AppliedConstraintState& s) { s.rigid = rigid; });
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> ConstraintApplicationObject::getRemoteRegion() {
    return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().remoteRegion);
}

void ConstraintApplicationObject::setRemoteRegion(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    const ObjectId before = state_.state().remoteRegion;
    const ObjectId after = idOf(region.target());
    change([&](AppliedConstraintState& s) { s.remoteRegion = after; });
    relink(*this, before, after);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> ConstraintApplicationObject::getInstance() {
    return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
}

void ConstraintApplicationObject::setState(std::int32_t state) {
    change([&](AppliedConstraintState& s) { s.state = state; });
}

// Asks the store for everything that refers to this application and keeps the objects whose type
// slot is that of the event class. Without a store there are no referrers to ask for, and the
// sequence is empty.
Zyn::EOM::IEOMObjectSequence ConstraintApplicationObject::getEvents() {
    Zyn::EOM::IEOMObjectSequence events;
    if (store() == nullptr) {
        return events;
    }
    // A removal asks this of every application it takes, so the events' type is placed once and
    // each referrer is told by its type's place.
    static const std::uint32_t EventSlot =
        ModelObject::typeSlotOf(icu::UnicodeString(host::objectclass::ModelConstraintEvent));
    for (ModelObject* referrer : store()->referrers(id())) {
        if (referrer->typeSlot() == EventSlot) {
            events.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(referrer));
        }
    }
    return events;
}

// The from end has to be the entity of the instance and the to end that of the constraint; if
// either leads to no model object, nothing is linked.
void ConstraintApplicationEntity::linkEnds(ModelObject* from, ModelObject* to) {
    auto* application = dynamic_cast<ConstraintApplicationObject*>(modelObject());
    ModelObject* instance = entityModelObject(from);
    ModelObject* constraint = entityModelObject(to);
    if (application != nullptr && instance != nullptr && constraint != nullptr) {
        application->link(instance->id(), constraint->id());
    }
}

// Model constraint events.

namespace {

// A held part that equals a default-made one says nothing, so it is cleared. Asking held() first
// means that only a part that exists is compared.
template <class Content>
void dropIfBlank(RarePart<Content>& part) {
    if (part.held() && part.get() == Content{}) {
        part.clear();
    }
}

}  // namespace

void ModelConstraintEventState::dropBlankParts() {
    dropIfBlank(frame);
    dropIfBlank(ties);
}

// Blank parts are dropped before the comparison. Setters write through frame.edit() or ties.edit()
// even to reset values, so without that step clearing the snap frame of an event that never had
// one could leave a blank part behind and count as a difference.
template <class Change>
void ModelConstraintEventObject::change(Change&& apply) {
    ModelConstraintEventState next = state_.state();
    apply(next);
    next.dropBlankParts();
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

// The name is not part of the state, so this bypasses change. The event and its entity are each
// renamed to keep them in step, and having no entity is not an error.
Zyn::ZynResult_22_3 ModelConstraintEventObject::setName(const icu::UnicodeString& name) {
    rename(name);
    if (ModelObject* entity = entityOf(*this)) {
        entity->rename(name);
    }
    return {};
}

void ModelConstraintEventObject::setDescription(const icu::UnicodeString& description) {
    change([&](ModelConstraintEventState& s) { s.frame.edit().description = description; });
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>
ModelConstraintEventObject::getFixedConstraint() {
    return liveAs<Zyn::EOM::IEOMFixedConstraintInterface>(*this, state_.state().constraint);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMConstraintInterface> ModelConstraintEventObject::getConstraint() {
    return liveAs<Zyn::EOM::IEOMConstraintInterface>(*this, state_.state().constraint);
}

// An event holds one constraint, so this takes the place of an earlier one: after adding A and
// then B, only B is kept, and A's id goes to relink as the old one.
void ModelConstraintEventObject::addConstraint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) {
    setConstraint(idOf(constraint.target()));
}

void ModelConstraintEventObject::setConstraint(ObjectId constraint) {
    const ObjectId before = state_.state().constraint;
    change([&](ModelConstraintEventState& s) { s.constraint = constraint; });
    relink(*this, before, constraint);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> ModelConstraintEventObject::getCoordinateSystem() {
    return liveAs<Zyn::EOM::IEOMCoordSystemInterface>(*this, state_.state().frameState().coordinateSystem);
}

void ModelConstraintEventObject::setCoordinateSystem(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system) {
    const ObjectId before = state_.state().frameState().coordinateSystem;
    const ObjectId after = idOf(system.target());
    change([&](ModelConstraintEventState& s) { s.frame.edit().coordinateSystem = after; });
    relink(*this, before, after);
}

// The flag lets a matrix equal to the default one be told from none at all, and keeps the part
// from being dropped as blank.
void ModelConstraintEventObject::setOrientationMatrix(const Matrix3& frame) {
    change([&](ModelConstraintEventState& s) {
        EventFrame& written = s.frame.edit();
        written.orientationSet = true;
        written.orientation = frame;
    });
}

// Resets the matrix together with the flag. Old numbers left behind a false flag would keep the
// frame part from equalling a blank one, and it would stay held.
void ModelConstraintEventObject::unsetOrientationMatrix() {
    change([](ModelConstraintEventState& s) {
        EventFrame& written = s.frame.edit();
        written.orientationSet = false;
        written.orientation = {};
    });
}

void ModelConstraintEventObject::setSnapFrameMatrix(const Matrix3& frame) {
    change([&](ModelConstraintEventState& s) {
        EventFrame& written = s.frame.edit();
        written.snapFrameSet = true;
        written.snapFrame = frame;
    });
}

// Drops the orientation only while a snap frame is set, and so spares one given without a snap. It
// has to run before clearSnapFrame: once that has reset snapFrameSet, this does nothing and the
// orientation stays.
void ModelConstraintEventObject::clearSnapOrientation() {
    if (state_.state().frameState().snapFrameSet) {
        unsetOrientationMatrix();
    }
}

void ModelConstraintEventObject::clearSnapFrame() {
    change([](ModelConstraintEventState& s) {
        EventFrame& written = s.frame.edit();
        written.snapFrameSet = false;
        written.snapFrame = {};
    });
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> ModelConstraintEventObject::getRegion() {
    return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().remoteRegion);
}

void ModelConstraintEventObject::setRegion(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    const ObjectId before = state_.state().remoteRegion;
    const ObjectId after = idOf(region.target());
    change([&](ModelConstraintEventState& s) { s.remoteRegion = after; });
    relink(*this, before, after);
}

void ModelConstraintEventObject::setRigidDistribution(bool rigid) {
    change([&](ModelConstraintEventState& s) { s.rigid = rigid; });
}

// Changes only the flag. Regions, applications and tie points stay stored, so switching back finds
// them as they were.
void ModelConstraintEventObject::switchToRegionApplication() {
    change([](ModelConstraintEventState& s) { s.nodeTieApplication = false; });
}

void ModelConstraintEventObject::switchToNodeTieApplication() {
    change([](ModelConstraintEventState& s) { s.nodeTieApplication = true; });
}

Zyn::EOM::IEOMBoundaryEventSequence ModelConstraintEventObject::getAppliedConstraints() {
    return liveSequence<Zyn::EOM::IEOMBoundaryEventInterface>(*this, state_.state().applications);
}

// An application's getEvents looks for this event among its referrers, so relinkAll needs the true
// old list, copied before change overwrites it.
void ModelConstraintEventObject::setAppliedConstraints(
    const Zyn::EOM::IEOMBoundaryEventSequence& applications) {
    const std::vector<ObjectId> before = listOf(state_.state().applications);
    const std::vector<ObjectId> after = idsOf(applications);
    change([&](ModelConstraintEventState& s) { s.applications = heldIds(after); });
    relinkAll(*this, before, after);
}

// Both lists go in with one change, and the rest of the ties, such as the element id, is kept.
void ModelConstraintEventObject::setNodeTiePoints(const Zyn::EOM::IEOMRegionSequence& points,
                                                  const Zyn::EOM::IEOMObjectSequence& instances) {
    const EventTies before = state_.state().tiesState();
    const std::vector<ObjectId> pointIds = idsOf(points);
    const std::vector<ObjectId> instanceIds = idsOf(instances);
    change([&](ModelConstraintEventState& s) {
        EventTies& written = s.ties.edit();
        written.nodeTiePoints = pointIds;
        written.nodeTieInstances = instanceIds;
    });
    relinkAll(*this, before.nodeTiePoints, pointIds);
    relinkAll(*this, before.nodeTieInstances, instanceIds);
}

// Swaps one point id for another wherever it occurs and leaves the instance list alone, so each
// point keeps its position. With points 4, 7, 4, changing 4 to 9 gives 9, 7, 9. False means the
// old id was not among the points and nothing was touched.
bool ModelConstraintEventObject::repointNodeTiePoint(ObjectId from, ObjectId to) {
    const EventTies& ties = state_.state().tiesState();
    if (std::find(ties.nodeTiePoints.begin(), ties.nodeTiePoints.end(), from) == ties.nodeTiePoints.end()) {
        return false;
    }
    std::vector<ObjectId> points = ties.nodeTiePoints;
    std::replace(points.begin(), points.end(), from, to);
    // The ties reference points into the state that change is about to replace, so the old list is
    // copied before that call and the reference must not be read after it.
    const std::vector<ObjectId> before = ties.nodeTiePoints;
    change([&](ModelConstraintEventState& s) { s.ties.edit().nodeTiePoints = points; });
    relinkAll(*this, before, points);
    return true;
}

Zyn::EOM::IEOMRegionSequence ModelConstraintEventObject::getNodeTiePoints() {
    return liveSequence<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().tiesState().nodeTiePoints);
}

bool ModelConstraintEventObject::hasElement() {
    return !getRegion().isNull();
}

// Derived from the remote region at each call: 1 while it resolves to an object, 0 otherwise, so
// setRegion alters the answer.
std::int32_t ModelConstraintEventObject::getElementMode() {
    return hasElement() ? RemoteElementMode : 0;
}

void ModelConstraintEventObject::setElementMode(std::int32_t mode) {
    change([&](ModelConstraintEventState& s) { s.ties.edit().elementMode = mode; });
}

void ModelConstraintEventObject::setElementId(std::int64_t id) {
    change([&](ModelConstraintEventState& s) { s.ties.edit().elementId = id; });
}

}  // namespace host
