#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/loads/constraints.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/pluginhelper.h"
#include "host/api/session/servicehelper.h"

namespace drovek::vorla::plugin::modeling {

namespace {

template <class Pointer>
ConstraintObjectsRecord::ObjectPointer objectOf(const Pointer& pointer) {
    return softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
}

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

bool hasBrowserNode(const EntityPointer& entity) {
    const auto base = softCast<IBaseEntityInterface>(entity);
    return base && base->getBrowserIndex() != NoBrowserNode;
}

}  // namespace

appfw::IEntities ConstraintObjectsRecord::eventEntities() const {
    appfw::IEntities entities;
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const ObjectPointer& event : events_) {
        if (const auto entity = factory->getEntityForObject(event)) {
            entities.push_back(entity);
        }
    }
    return entities;
}

// The events that use the recorded applications show them in their nodes.
void ConstraintObjectsRecord::updateUsingEvents() const {
    const auto factory = host::ServiceHelper::getEntityFactory();
    appfw::IEntities using_;
    for (const ObjectPointer& object : applications_) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
            for (const auto& event : applied->getEvents()) {
                if (const auto entity = factory->getEntityForObject(event)) {
                    using_.push_back(entity);
                }
            }
        }
    }
    if (!using_.empty()) {
        host::ModelBrowserHelper(0).updateNodes(using_);
    }
}

void ConstraintObjectsRecord::removeConstraintObjects(bool trash) {
    appfw::IEntities shown;
    for (const auto& entity : eventEntities()) {
        if (hasBrowserNode(entity)) {
            shown.push_back(entity);
        }
    }
    host::ModelBrowserHelper browser(0);
    auto& groups = host::DisplayNodeManager::instance();
    const EntityPointer group = groups.getConstraintGroup(false, false);
    if (group && group->getChildCount() == shown.size()) {
        browser.removeNode(group);
        groups.removeGroup(group);
    } else if (!shown.empty()) {
        browser.removeNodes(shown);
    }
    updateUsingEvents();
    if (trash) {
        moveToTrash(false);
    }
}

void ConstraintObjectsRecord::restoreConstraintObjects() {
    restore();
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    if (!group) {
        return;
    }
    const appfw::IEntities events = eventEntities();
    for (const auto& entity : events) {
        (void)group->addChild(entity);
        (void)entity->setParent(group);
    }
    host::ModelBrowserHelper browser(0);
    if (!hasBrowserNode(group)) {
        if (groupShown_) {
            host::PluginHelper::setShellVisibleCell({group->getEntityReference()}, groupVisibility_);
        }
        browser.addNode(group);
    }
    browser.addNodes(events);
    updateUsingEvents();
}

ConstraintObjectsRecord::ConstraintObjectsRecord(const ConstraintObjectsRecord& other)
    : closed_(other.closed_),
      creation_(other.creation_),
      events_(other.events_),
      applications_(other.applications_),
      constraints_(other.constraints_),
      regions_(other.regions_),
      groupShown_(other.groupShown_),
      groupVisibility_(other.groupVisibility_),
      trashKey_(other.trashKey_),
      entityKey_(other.entityKey_) {}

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
    // What the browser knows as an entity goes with its entity; the rest as objects alone.
    const auto factory = host::ServiceHelper::getEntityFactory();
    appfw::IEntities entities;
    Zyn::EOM::IEOMObjectSequence bare;
    for (const ObjectPointer& object : objects) {
        if (const auto entity = factory->getEntityForObject(object)) {
            entities.push_back(entity);
        } else {
            bare.push_back(object);
        }
    }
    auto& trash = host::EOMTrashbin::instance();
    entityKey_ = entities.empty() ? icu::UnicodeString() : factory->recycleEntities(entities);
    trashKey_ = bare.empty() ? icu::UnicodeString() : trash.recycle(bare);
    if (finalDelete) {
        trash.removeTrash(entityKey_);
        trash.removeTrash(trashKey_);
        entityKey_.remove();
        trashKey_.remove();
    }
}

void ConstraintObjectsRecord::restore() {
    if (!entityKey_.isEmpty()) {
        (void)host::ServiceHelper::getEntityFactory()->restoreEntities(entityKey_);
        entityKey_.remove();
    }
    if (!trashKey_.isEmpty()) {
        (void)host::EOMTrashbin::instance().restore(trashKey_);
        trashKey_.remove();
    }
}

void ConstraintObjectsRecord::collectOwnedObjects() {
    for (const ObjectPointer& object : ObjectSet(events_)) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
        if (!event) {
            continue;
        }
        insert(constraints_, objectOf(event->getFixedConstraint()));
        for (const auto& entry : event->getApplications()) {
            insert(applications_, objectOf(entry));
        }
        const auto remote = event->getRemoteRegion();
        insert(regions_, objectOf(remote));
        if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
            insert(regions_, objectOf(point->getRegion()));
        }
    }
    for (const ObjectPointer& object : applications_) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
            for (const auto& region : applied->getRegions()) {
                insert(regions_, objectOf(region));
            }
        }
    }
    closed_ = true;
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
    record_.removeConstraintObjects(true);
    return {};
}

Zyn::ZynResult_22_3 URConstraintRemove::undo() {
    record_.restoreConstraintObjects();
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
