#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>

#include "host/api/entity/trashbin.h"
#include "host/api/loads/constraints.h"
#include "host/api/model/typekeys.h"

namespace drovek::vorla::plugin::modeling {

namespace {

template <class Pointer>
ConstraintObjectsRecord::ObjectPointer objectOf(const Pointer& pointer) {
    return softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
}

}  // namespace

ConstraintObjectsRecord::ConstraintObjectsRecord(const ConstraintObjectsRecord& other)
    : closed_(other.closed_),
      creation_(other.creation_),
      events_(other.events_),
      applications_(other.applications_),
      constraints_(other.constraints_),
      regions_(other.regions_),
      groupShown_(other.groupShown_),
      groupVisibility_(other.groupVisibility_) {}

ConstraintObjectsRecord::~ConstraintObjectsRecord() {
    if (!closed_ && creation_) {
        close();
        moveToTrash(true);
    }
}

void ConstraintObjectsRecord::insert(ObjectSet& set, const ObjectPointer& object) {
    if (object) {
        set.insert(object);
    }
}

void ConstraintObjectsRecord::addRegions(const Zyn::EOM::IEOMObjectSequence& regions) {
    for (const auto& region : regions) {
        insert(regions_, region);
    }
}

void ConstraintObjectsRecord::close() {
    for (const ObjectPointer& application : ObjectSet(applications_)) {
        const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(application);
        if (!applied) {
            continue;
        }
        for (const auto& object : applied->getEvents()) {
            const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
            if (!event) {
                continue;
            }
            const auto used = event->getApplications();
            const bool allRecorded = std::all_of(used.begin(), used.end(), [this](const auto& entry) {
                return applications_.count(objectOf(entry)) != 0;
            });
            if (allRecorded) {
                insert(events_, objectOf(event));
            }
        }
    }
    for (const ObjectPointer& object : events_) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
        if (!event) {
            continue;
        }
        constraints_.erase(objectOf(event->getFixedConstraint()));
        for (const auto& entry : event->getApplications()) {
            applications_.erase(objectOf(entry));
            if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry)) {
                for (const auto& region : applied->getRegions()) {
                    regions_.erase(objectOf(region));
                }
            }
        }
        const auto remote = event->getRemoteRegion();
        regions_.erase(objectOf(remote));
        if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
            regions_.erase(objectOf(point->getRegion()));
        }
    }
    closed_ = true;
}

Zyn::EOM::IEOMObjectSequence ConstraintObjectsRecord::allObjects() const {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const ObjectSet* set : {&events_, &applications_, &constraints_, &regions_}) {
        for (const ObjectPointer& object : *set) {
            objects.push_back(object);
        }
    }
    return objects;
}

void ConstraintObjectsRecord::moveToTrash(bool finalDelete) {
    const auto objects = allObjects();
    if (objects.empty()) {
        return;
    }
    auto& trash = host::EOMTrashbin::instance();
    if (finalDelete) {
        trash.removeTrash(trash.recycle(objects));
        return;
    }
    trashKey_ = trash.recycle(objects);
}

void ConstraintObjectsRecord::restore() {
    if (!trashKey_.isEmpty()) {
        (void)host::EOMTrashbin::instance().restore(trashKey_);
        trashKey_.remove();
    }
}

void ConstraintObjectsRecord::forget() {
    events_.clear();
    applications_.clear();
    constraints_.clear();
    regions_.clear();
    groupShown_ = false;
    groupVisibility_ = false;
}

Zyn::ZynResult_22_3 URConstraintCreate::execute() {
    record_.restore();
    return {};
}

Zyn::ZynResult_22_3 URConstraintCreate::undo() {
    record_.moveToTrash(false);
    return {};
}

Zyn::ZynResult_22_3 URConstraintRemove::execute() {
    record_.moveToTrash(false);
    return {};
}

Zyn::ZynResult_22_3 URConstraintRemove::undo() {
    record_.restore();
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
