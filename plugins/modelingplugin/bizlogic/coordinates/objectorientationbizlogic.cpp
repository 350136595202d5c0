// The orientation service's life, the panel's calls by name, its sessions, what it observes and
// the orientation queries the tools ask.

#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"

#include <array>

#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordsyshighlight.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const std::array<const char*, 11> ClientKinds{
    orientationclient::ObjectProperty, orientationclient::Composite,      orientationclient::Connector,
    orientationclient::Constraint,     orientationclient::EnforcedMotion, orientationclient::ForceMoment,
    orientationclient::InterfacePoint, orientationclient::Joints,         orientationclient::PointMass,
    orientationclient::PointSensor,    orientationclient::XSensor,
};

}  // namespace

// A kind starts on its integrated system with no system selected, both when the constructor seeds
// it and after a session change. resetPanelData writes out the same four values for the panel, so
// a changed default has to be changed there too.
OrientationClientSettings OrientationClientSettings::defaults() {
    return {true, orientationmethod::EulerAngle, orientationmethod::Rectangular, noCoordSys()};
}

OrientationRecords& orientationRecords() {
    static OrientationRecords records;
    return records;
}

std::span<const char* const> orientationClientKinds() {
    return ClientKinds;
}

// Id 0 stands for no system: applySelectedCoordSys looks nothing up for it and rebuildCoordSysList
// skips it. The name here is a fixed text, while the list's first row takes its name from the
// localized strings, so compare ids, not names.
host::CoordSysListItem noCoordSys() {
    return {L"None", 0};
}

ObjectOrientationBizLogic::ObjectOrientationBizLogic(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ObjectOrientationBizLogicBase(access) {
    OrientationRecords& records = orientationRecords();
    records.instance = this;
    records.currentKey.clear();
    records.editedEntity.release();
    records.observed.release();
    records.selectedReference.release();
    // try_emplace leaves an existing entry as it is, so angles and settings kept from an earlier
    // instance survive: if Joints already holds an alpha of 30, it still does after this loop.
    for (const char* kind : orientationClientKinds()) {
        records.angles.try_emplace(kind);
        records.settings.try_emplace(kind, OrientationClientSettings::defaults());
    }
    resetStaticAngles();
    fillMethodTable();
    // Registration comes after the records and the method table are filled, because from here on
    // tools, the session manager and undo events can call in.
    orientation::registerService(this);
    host::SessionManager::instance().attach(this);
    host::EventHandler::instance().addDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
}

ObjectOrientationBizLogic::~ObjectOrientationBizLogic() {
    // Nothing may reach this object once it is gone: neither the session manager, nor the observer
    // manager, nor the undo stack's events, nor a tool through the queries or the process-wide
    // records.
    host::EventHandler::instance().removeDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
    host::SessionManager::instance().detach(this);
    OrientationRecords& records = orientationRecords();
    if (records.observed) {
        host::EntityObserverManager::instance().removeObserver(this, records.observed);
    }
    orientation::withdrawService(this);
    // A newer instance may already have put itself into the records; its state must then stay
    // untouched, so the held entities are released only by the instance on record.
    if (records.instance == this) {
        records.instance = nullptr;
        // The model's objects do not outlive the service that held them for the panel.
        records.editedEntity.release();
        records.observed.release();
        records.selectedReference.release();
    }
    highlight_.reset();
    client_.release();
}

void ObjectOrientationBizLogic::fillMethodTable() {
    // The two flags are wait and blockPanels, which invokeDataServiceMethod hands to ScopeWait. A
    // method without a row here cannot be reached by name.
    methods_ = {
        {"initDataStruct", &ObjectOrientationBizLogic::initDataStruct, true, false},
        {"setUseIntegCoordSysTag", &ObjectOrientationBizLogic::setUseIntegCoordSysTag, false, false},
        {"setSelectedCoordSys", &ObjectOrientationBizLogic::setSelectedCoordSys, false, false},
        {"setCreationApproach", &ObjectOrientationBizLogic::setCreationApproach, false, false},
        {"setCreationType", &ObjectOrientationBizLogic::setCreationType, false, false},
        {"setCoordSysParamAlpha", &ObjectOrientationBizLogic::setCoordSysParamAlpha, false, false},
        {"setCoordSysParamBeta", &ObjectOrientationBizLogic::setCoordSysParamBeta, false, false},
        {"setCoordSysParamGamma", &ObjectOrientationBizLogic::setCoordSysParamGamma, false, false},
        {"mouseEnterCoordSysItem", &ObjectOrientationBizLogic::mouseEnterCoordSysItem, true, false},
        {"mouseLeaveCoordSysItem", &ObjectOrientationBizLogic::mouseLeaveCoordSysItem, true, false},
        {"setEulerAnglesToCache", &ObjectOrientationBizLogic::setEulerAnglesToCache, true, false},
    };
}

// Runs the method filed under the name; an unknown name does nothing and raises no error. The
// panel is locked here just to see that it exists. Methods that need it lock it again and test the
// result themselves.
void ObjectOrientationBizLogic::invokeDataServiceMethod(std::string name) {
    if (!lockDataService()) {
        return;
    }
    for (const PropertyTableEntry& entry : methods_) {
        if (entry.name == name) {
            const host::ScopeWait wait(entry.wait, entry.blockPanels);
            (this->*entry.method)();
        }
    }
}

void ObjectOrientationBizLogic::notifyDataService(const std::string& event) {
    if (const auto panel = lockDataService()) {
        panel->notify(event);
    }
}

void ObjectOrientationBizLogic::bringKeyUpToDate(const host::ObjectOrientationPanelData& record) {
    std::string& current = orientationRecords().currentKey;
    // Once the key is ObjectProperty it sticks: a panel record of kind Joints then leaves it
    // unchanged, and choices go on being stored under ObjectProperty. initDataStruct and
    // sessionChanged set the key without this test.
    if (current != orientationclient::ObjectProperty) {
        current = record.clientKey;
    }
}

void ObjectOrientationBizLogic::observe(const EntityPointer& system) {
    OrientationRecords& records = orientationRecords();
    records.observed = system;
    if (records.observed) {
        host::EntityObserverManager::instance().addObserver(this, records.observed);
    }
}

void ObjectOrientationBizLogic::stopObserving() {
    OrientationRecords& records = orientationRecords();
    if (records.observed) {
        host::EntityObserverManager::instance().removeObserver(this, records.observed);
        // The record is emptied as well, so a caller that still needs the system has to copy the
        // pointer first, as rebuildCoordSysList does.
        records.observed.release();
    }
}

// The order matters: rebuilding may drop the observed system when it has left the model, the
// highlight then paints from what remains, and the panel is told last, when its list is complete.
void ObjectOrientationBizLogic::coordSysListChanged() {
    rebuildCoordSysList();
    refreshHighlight();
    notifyDataService("CoordSysListChanged");
}

void ObjectOrientationBizLogic::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    // The systems an undo or a redo made, took away or renamed were told to no one, or told while
    // the command ran, before the journal had put the model back: the list is read again now. Only
    // the panel and the view change, never the model.
    if (domainId == host::EventHandler::UndoRedoDomainId &&
        event.id == static_cast<std::int32_t>(host::UndoRedoEventId::UndoOrRedo) && inSession()) {
        coordSysListChanged();
    }
}

void ObjectOrientationBizLogic::startSession(const Zyn::ZynIService& client) {
    // The highlight has to exist before refreshHighlight, which returns at once without it. Its
    // presence is also what inSession tests.
    highlight_ = std::make_unique<CoordSysHighlight>();
    client_.release();
    client_.narrowFrom(client.target(), false);
    refreshHighlight();
    if (const auto& observed = orientationRecords().observed) {
        host::EntityObserverManager::instance().addObserver(this, observed);
    }
}

void ObjectOrientationBizLogic::endSession(const Zyn::ZynIService& /*client*/) {
    // With the observed system released first, refreshHighlight clears the old paint and finds
    // nothing to paint again. It must run before the reset, since it needs the highlight's
    // attribute ids.
    stopObserving();
    refreshHighlight();
    highlight_.reset();
    client_.release();
}

void ObjectOrientationBizLogic::sessionChanged(std::int32_t /*change*/) {
    OrientationRecords& records = orientationRecords();
    // The edited entity goes first: while it is held, isIntegCoordSysOff answers from the
    // ObjectProperty settings whatever kind it is asked about.
    records.editedEntity.release();
    stopObserving();
    records.selectedReference.release();
    for (const char* kind : orientationClientKinds()) {
        if (!records.settings.contains(kind)) {
            continue;
        }
        records.currentKey = kind;
        if (!records.settings[kind].useIntegrated) {
            // The kind's tool gets its own cached angles back before it returns to the integrated
            // system; the cache keeps them.
            loadStaticAnglesFromCache(records.angles[kind]);
            runPushes(-1, "panel", true);
        }
        // The defaults are written after the pushes, so the kind still counts as off its
        // integrated system while its tool receives the angles.
        records.settings[records.currentKey] = OrientationClientSettings::defaults();
    }
    records.currentKey.clear();
}

bool ObjectOrientationBizLogic::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!host::EntityCompare::equals(entity, orientationRecords().observed)) {
        return true;
    }
    if (kind == host::ChangeKind::Updated) {
        refreshHighlight();
    }
    return false;
}

bool ObjectOrientationBizLogic::isIntegCoordSysOff(const std::string& clientKind) {
    OrientationRecords& records = orientationRecords();
    if (records.editedEntity) {
        // An edited object answers with its own choice, made when its orientation was read.
        return !records.settings[orientationclient::ObjectProperty].useIntegrated;
    }
    // Looking up with find adds no entry for an unknown kind. Such a kind answers false, as if it
    // were on its integrated system.
    const auto found = records.settings.find(clientKind);
    return found != records.settings.end() && !found->second.useIntegrated;
}

bool ObjectOrientationBizLogic::isCurrentIntegCoordSysOff() {
    return isIntegCoordSysOff(std::string(orientationRecords().currentKey));
}

IObjectOrientationQueries::EntityPointer ObjectOrientationBizLogic::getObservedEntity() {
    EntityPointer observed;
    observed.narrowFrom(orientationRecords().observed.target(), true);
    return observed;
}

IObjectOrientationQueries::ReferencePointer ObjectOrientationBizLogic::getSelectedReferenceConstraint() {
    return orientationRecords().selectedReference;
}

}  // namespace drovek::vorla::plugin::modeling
