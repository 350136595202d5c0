/*
 * Turns a set of region picks into changes on the applied constraints of one event, in two phases
 * that share the map `built_`. Construction groups the picks by instance and fills that map;
 * `applyTo` compares it with the event's present applications and sorts them into kept, new and
 * removed. While sorting, it only notes the new settings of kept applications in `changes`,
 * whereas new applications are written at once. `apply` then writes the noted settings and
 * soft-deletes what was replaced, after the event has its new list. The change list hears of the
 * new regions last.
 */
#include "plugins/modelingplugin/bizlogic/constraints/modelconstraintmodifyrecord.h"

#include <map>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/constraints.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/association.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ApplicationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegConstraintInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using ApplicationsByInstance = std::map<InstancePointer, ApplicationPointer, EOMCompare>;

constexpr const char* NoRegionMessage = "MSG_DISPLACEMENT_CONSTRAINT_FAIL_REGION";
// The change the host's change list records for an object that is new.
constexpr std::uint32_t NewObjectChange = 1;
// The mark a replaced-region key carries once its objects are soft-deleted.
constexpr const char16_t* ReplacedRegionsDeleted = u"We really did delete it";

// Regions, instances, applications and constraints all pass through this cast, so that they can
// share one object sequence or set and be looked up in the entity factory.
template <class Pointer>
ObjectPointer objectOf(const Pointer& pointer) {
    return softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
}

// Adds to what `objects` already holds, which lets kept and removed applications both contribute
// their old regions to `replacedRegionObjects`.
void appendRegions(Zyn::EOM::IEOMObjectSequence& objects, const Zyn::EOM::IEOMRegionSequence& regions) {
    for (const auto& region : regions) {
        objects.push_back(objectOf(region));
    }
}

}  // namespace

ModelConstraintModifyRecord::ModelConstraintModifyRecord(const host::EntityReferenceSequence& regions) {
    for (const auto& [instance, picks] : groupReferencesByInstance(regions)) {
        const RegionObjectsRecord built = buildRegionObjects(picks);
        if (built.objects.empty()) {
            continue;
        }
        for (const auto& object : built.objects) {
            newRegionObjects.push_back(object);
        }
        built_.emplace(instance, getRecordRegions(built));
    }
    success = !newRegionObjects.empty();
    if (!success) {
        message = host::LocalStr(NoRegionMessage).getUStr();
    }
}

void ModelConstraintModifyRecord::applyTo(const EventPointer& event) {
    const Zyn::EOM::IEOMBoundaryEventSequence former = event->getAppliedConstraints();
    // The later of two applications on one instance is the one kept.
    ApplicationsByInstance existing;
    for (const auto& entry : former) {
        if (const auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry)) {
            existing[application->getInstance()] = application;
        }
    }
    Zyn::EOM::IEOMBoundaryEventSequence applications;
    // Holds only applications that were on the event before; new ones need no entry because
    // `removeOthers` walks just the former list.
    std::set<ObjectPointer, EOMCompare> kept;
    for (const auto& [instance, newRegions] : built_) {
        const auto found = existing.find(instance);
        const ApplicationPointer application = found != existing.end()
                                                   ? keepApplication(*event, found->second, newRegions)
                                                   : newApplication(*event, instance, newRegions);
        // Only `newApplication` can give null here, when the created entity lacks the application
        // interface; `keepApplication` returns the non-null pointer found above.
        if (!application) {
            continue;
        }
        if (found != existing.end()) {
            kept.insert(objectOf(application));
        }
        applications.push_back(softCast<Zyn::EOM::IEOMBoundaryEventInterface>(application));
    }
    if (!newApplications.empty() || !kept.empty()) {
        removeOthers(former, kept);
        event->setAppliedConstraints(applications);
    }
    // Runs once the event has its new list, so removed applications are off that list before they
    // reach the trash bin.
    apply();
    announceNewRegions();
}

ModelConstraintModifyRecord::ApplicationPointer ModelConstraintModifyRecord::keepApplication(
    Zyn::EOM::IEOMModelConstraintEventInterface& event, const ApplicationPointer& application,
    const Zyn::EOM::IEOMRegionSequence& newRegions) {
    // The values follow the field order of `ApplicationRegionChange`: rigid flag, remote region
    // and regions as they were, then the same three as they will be. The two halves have matching
    // types, so swapping them would still compile. The former values must be read here, before
    // `apply` overwrites them.
    changes.push_back({application, application->getRigidDistribution(), application->getRemoteRegion(),
                       application->getApplicationRegions(), event.getRigidDistribution(), event.getRegion(),
                       newRegions});
    appendRegions(replacedRegionObjects, application->getApplicationRegions());
    return application;
}

ModelConstraintModifyRecord::ApplicationPointer ModelConstraintModifyRecord::newApplication(
    Zyn::EOM::IEOMModelConstraintEventInterface& event, const InstancePointer& instance,
    const Zyn::EOM::IEOMRegionSequence& newRegions) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto fixed = event.getFixedConstraint();
    const auto entity = factory->createLinkEntity(host::entitytype::FCApply, 0,
                                                  factory->getEntityForObject(objectOf(instance)),
                                                  factory->getEntityForObject(objectOf(fixed)));
    auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entity);
    if (!application) {
        return {};
    }
    // Without a remote region on the event the new application is left as created; unlike a kept
    // one, it has no earlier remote settings to clear.
    if (const auto remoteRegion = event.getRegion()) {
        application->setRigidDistribution(event.getRigidDistribution());
        application->setRemoteRegion(remoteRegion);
    }
    application->setConstraint(fixed);
    application->setApplicationRegions(newRegions);
    // Reached only when the cast succeeded, so each entry here has a matching application returned
    // to `applyTo`.
    newApplications.push_back(softCast<IBaseEntityInterface>(entity));
    return application;
}

void ModelConstraintModifyRecord::removeOthers(const Zyn::EOM::IEOMBoundaryEventSequence& former,
                                               const std::set<ObjectPointer, EOMCompare>& kept) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entry : former) {
        const auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry);
        // Entries that are not region applications are passed over and never listed for deletion.
        if (!application || kept.count(objectOf(application)) != 0) {
            continue;
        }
        // The regions of a removed application are replaced ones too, and are soft-deleted
        // together with those of the kept applications.
        appendRegions(replacedRegionObjects, application->getApplicationRegions());
        removedApplications.push_back(
            softCast<IBaseEntityInterface>(factory->getEntityForObject(objectOf(application))));
    }
}

void ModelConstraintModifyRecord::apply() {
    for (const ApplicationRegionChange& change : changes) {
        if (change.newRemoteRegion) {
            change.application->setRigidDistribution(change.newRigid);
            change.application->setRemoteRegion(change.newRemoteRegion);
        } else {
            // A null remote region means the constraint is now applied directly, so a kept
            // application that was remote must lose both settings or it would go on using the old
            // point.
            change.application->clearRigidDistribution();
            change.application->clearRemoteRegion();
        }
        // The new regions go on before the old ones are soft-deleted below, so no kept application
        // still lists a region that is being deleted.
        change.application->setApplicationRegions(change.newRegions);
    }
    auto& trash = host::EOMTrashbin::instance();
    if (removedApplicationKey.isEmpty() && !removedApplications.empty()) {
        Zyn::EOM::IEOMObjectSequence removed;
        for (const auto& entity : removedApplications) {
            // `removeOthers` stores the result of a cast, which can be null; such an entry is left
            // out of the sequence.
            if (const auto object = objectOf(entity)) {
                removed.push_back(object);
            }
        }
        (void)trash.softDelete(removed);
    }
    // The mark set here makes a further call skip this block, so the replaced regions are
    // soft-deleted once. It is set even when there are none to delete.
    if (replacedRegionKey.isEmpty()) {
        replacedRegionKey = ReplacedRegionsDeleted;
        if (!replacedRegionObjects.empty()) {
            (void)trash.softDelete(replacedRegionObjects);
        }
    }
    newApplicationKey.remove();
    newRegionKey.remove();
}

void ModelConstraintModifyRecord::announceNewRegions() const {
    if (newRegionObjects.empty()) {
        return;
    }
    // The three sequences run in parallel, one entry per object: three new regions give the kinds
    // {1, 1, 1} and three default-constructed data bunches.
    const std::vector<std::uint32_t> kinds(newRegionObjects.size(), NewObjectChange);
    const std::vector<DataBunch> data(newRegionObjects.size());
    host::EOMChangeListBaseImpl::setupChanges(newRegionObjects, kinds, data, false);
}

std::vector<ModelConstraintModifyRecord::EntityPointer> ModelConstraintModifyRecord::getEntities() const {
    std::vector<EntityPointer> entities(changes.size());
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (std::size_t index = 0; index < changes.size(); ++index) {
        // Slot `index` belongs to `changes[index]`; a failed cast leaves a null pointer there
        // instead of shifting the later entities.
        entities[index] =
            softCast<IBaseEntityInterface>(factory->getEntityForObject(objectOf(changes[index].application)));
    }
    return entities;
}

ModelConstraintModifyRecord::~ModelConstraintModifyRecord() {
    auto& trash = host::EOMTrashbin::instance();
    // The keys are listed by address, so the loop reads the members themselves and copies no
    // strings.
    for (const icu::UnicodeString* key :
         {&newRegionKey, &replacedRegionKey, &newApplicationKey, &removedApplicationKey}) {
        trash.removeTrash(*key);
    }
}

}  // namespace drovek::vorla::plugin::modeling
