// The orientation panel's methods: loading the panel, the user's choices and angles, the list of
// the model's coordinate systems and the highlight of the one in use or under the mouse.

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/displayentities.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordsyshighlight.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using baseplugin::IBaseCoordSysInterface;
using EntityPointer = OrientationRecords::EntityPointer;

constexpr const char* NoneItemKey = "LABEL_EXPOSINGCOORDSYS_LISTITEM_NONE";
constexpr const char* CompositeCommand = "InitComposite";
// How the hovered item is lit, and how a system in use is painted.
constexpr std::int32_t HoverMode = 4;
constexpr std::int32_t PaintMode = 0;

std::uint32_t entityIdOf(const host::EntityReference& reference) {
    return static_cast<std::uint32_t>(reference.objectId());
}

// The first listed system whose reference has the id.
EntityPointer findSystem(std::uint32_t id) {
    // The systems are fetched anew on each call, so one deleted since the panel's list was built
    // yields an empty pointer. Entities without the coordinate system interface are passed over.
    for (const auto& entity :
         host::CoordinateHelper::getStandBaseCoordsFromMB(host::StandCoordinateSystemRefFLag::All)) {
        Zyn::ZynSmartPointer<IBaseCoordSysInterface> system;
        system.narrowFrom(entity.target(), false);
        if (system && entityIdOf(system->getEntityReference()) == id) {
            return entity;
        }
    }
    return {};
}

void assignAngles(const CachedEulerAngles& from, host::ObjectOrientationPanelData& to) {
    to.alpha = from.alpha;
    to.beta = from.beta;
    to.gamma = from.gamma;
}

CachedEulerAngles anglesOf(const host::ObjectOrientationPanelData& record) {
    return {record.alpha, record.beta, record.gamma};
}

// The angles a user typed pass the one check before any tool hears of them: an angle that is set
// and not finite is refused with its name and value.
bool anglesAreTaken(const host::ObjectOrientationPanelData& record) {
    const std::pair<const char*, const host::OrientationAnglePair*> angles[] = {
        {"Alpha", &record.alpha}, {"Beta", &record.beta}, {"Gamma", &record.gamma}};
    // An unset angle passes without a check. all_of stops at the first refusal, so with alpha
    // unset, beta infinite and gamma not a number, beta is refused and gamma is not looked at.
    return std::all_of(std::begin(angles), std::end(angles), [](const auto& named) {
        return !named.second->isSet || realcheck::isTaken(named.first, named.second->angle);
    });
}

void assignSettings(const OrientationClientSettings& from, host::ObjectOrientationPanelData& to) {
    to.useIntegrated = from.useIntegrated;
    to.creationApproach = from.creationApproach;
    to.creationType = from.creationType;
    to.selected = from.selected;
}

}  // namespace

std::shared_ptr<host::IObjectOrientationDataService> ObjectOrientationBizLogic::lockPanelOfKind() {
    auto panel = lockDataService();
    if (panel) {
        bringKeyUpToDate(panel->getPanelData());
    }
    return panel;
}

void ObjectOrientationBizLogic::resetPanelData(host::ObjectOrientationPanelData& record) const {
    // This wipes the client key too, along with the angles and the system list, so the caller must
    // save the key and put it back.
    record = {};
    record.useIntegrated = true;
    record.creationApproach = orientationmethod::EulerAngle;
    record.creationType = orientationmethod::Rectangular;
    record.creationApproaches = {orientationmethod::EulerAngle, orientationmethod::OneThreePoints};
    record.creationTypes = {orientationmethod::Rectangular, orientationmethod::Cylindrical,
                            orientationmethod::Spherical};
    record.selected = noCoordSys();
    record.hovered = noCoordSys();
}

void ObjectOrientationBizLogic::initDataStruct() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    auto& record = panel->getPanelData();
    OrientationRecords& records = orientationRecords();
    // The key is taken without the ObjectProperty exception of bringKeyUpToDate, so a freshly
    // shown panel can replace that key. It must be read before the reset empties the record.
    records.currentKey = record.clientKey;
    resetPanelData(record);
    record.clientKey = records.currentKey;
    if (const auto cached = records.angles.find(records.currentKey); cached != records.angles.end()) {
        assignAngles(cached->second, record);
    }
    if (const auto* settings = records.currentSettings()) {
        assignSettings(*settings, record);
    }
    // This runs after the settings are copied, because it may replace the record's selected system
    // with None when that system has left the model.
    rebuildCoordSysList();
    // The panel shows afresh: nothing is in use until it is chosen again.
    records.observed.release();
    records.selectedReference.release();
}

void ObjectOrientationBizLogic::setUseIntegCoordSysTag() {
    const auto panel = lockPanelOfKind();
    if (!panel) {
        return;
    }
    const auto& record = panel->getPanelData();
    OrientationRecords& records = orientationRecords();
    if (auto* settings = records.currentSettings()) {
        settings->useIntegrated = record.useIntegrated;
    }
    // Leaving the integrated system hides the manipulator before any angles go out. Returning to
    // it shows the manipulator only after the cached angles have been distributed and
    // applyOrientation has run.
    if (client_ && !record.useIntegrated) {
        client_->hideManipulator();
    }
    if (record.useIntegrated) {
        distributeCachedAngles();
    } else if (record.clientKey == orientationclient::Composite) {
        giveCompositeTheReference();
    } else {
        distributeCoordSysAngles("panel");
    }
    refreshHighlight();
    if (client_) {
        client_->applyOrientation(!record.useIntegrated);
        if (record.useIntegrated) {
            client_->showManipulator();
        }
    }
}

// Without a registry or a composite service there is nobody to tell, and the call ends quietly.
// applySelectedStandardCoordSys takes no argument, so the records must already hold the new choice
// when this runs.
void ObjectOrientationBizLogic::giveCompositeTheReference() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    if (!registry) {
        return;
    }
    const Zyn::ZynIService found = registry->getFeatureService(CompositeCommand);
    if (found.isNull()) {
        return;
    }
    Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> composite;
    composite.narrowFrom(found.target(), true);
    composite->applySelectedStandardCoordSys();
}

void ObjectOrientationBizLogic::setSelectedCoordSys() {
    applySelectedCoordSys("panel");
}

void ObjectOrientationBizLogic::applySelectedCoordSys(const std::string& source) {
    OrientationRecords& records = orientationRecords();
    // The old system is let go before the panel is looked up, so even with the panel gone neither
    // it nor its reference stays in the records.
    stopObserving();
    records.selectedReference.release();
    const auto panel = lockPanelOfKind();
    if (!panel) {
        return;
    }
    const auto& record = panel->getPanelData();
    if (auto* settings = records.currentSettings()) {
        settings->selected = record.selected;
    }
    EntityPointer chosen;
    // Id 0 is the None row. An id that is no longer found, say 7 for a system just deleted, leaves
    // chosen empty as well: nothing is observed or referenced, though the settings hold 7 until
    // the list is rebuilt.
    if (record.selected.id != 0) {
        chosen = findSystem(record.selected.id);
        if (chosen) {
            host::EntityReferenceSequence references;
            references.push_back(chosen->getEntityReference());
            records.selectedReference.narrowFrom(host::EntConvert::toEntRefList(references).target(), true);
        }
    }
    records.observed = chosen;
    refreshHighlight();
    if (record.clientKey == orientationclient::Composite) {
        giveCompositeTheReference();
    } else {
        distributeCoordSysAngles(source);
    }
    // Observing starts after the highlight and the pushes, so changes to the system during them do
    // not come back to entityChanged through this registration.
    if (records.observed) {
        host::EntityObserverManager::instance().addObserver(this, records.observed);
    }
}

void ObjectOrientationBizLogic::setCreationApproach() {
    storeCreationChoice(&OrientationClientSettings::creationApproach,
                        &host::ObjectOrientationPanelData::creationApproach);
}

void ObjectOrientationBizLogic::setCreationType() {
    storeCreationChoice(&OrientationClientSettings::creationType,
                        &host::ObjectOrientationPanelData::creationType);
}

void ObjectOrientationBizLogic::storeCreationChoice(std::string OrientationClientSettings::*setting,
                                                    std::string host::ObjectOrientationPanelData::*shown) {
    const auto panel = lockPanelOfKind();
    if (!panel) {
        return;
    }
    const auto& record = panel->getPanelData();
    OrientationRecords& records = orientationRecords();
    // The choice is kept for the next time the kind's panel is filled; no angles are pushed and
    // the highlight is not touched. A kind without settings keeps nothing.
    if (auto* settings = records.currentSettings()) {
        settings->*setting = record.*shown;
    }
}

// The index tells the pushes which angle changed: 0 for alpha, 1 for beta, 2 for gamma. All three
// angles are checked and cached whichever one it was.
void ObjectOrientationBizLogic::setCoordSysParamAlpha() {
    onCoordSysParamChanged(0);
}

void ObjectOrientationBizLogic::setCoordSysParamBeta() {
    onCoordSysParamChanged(1);
}

void ObjectOrientationBizLogic::setCoordSysParamGamma() {
    onCoordSysParamChanged(2);
}

void ObjectOrientationBizLogic::setEulerAnglesToCache() {
    (void)cachePanelAngles();
}

CachedEulerAngles* ObjectOrientationBizLogic::cachePanelAngles() {
    const auto panel = lockPanelOfKind();
    if (!panel) {
        return nullptr;
    }
    auto& record = panel->getPanelData();
    // Indexing creates an entry for a kind not seen before. The reference leads into the
    // process-wide records, not the panel, so the returned pointer does not depend on the panel
    // staying alive.
    CachedEulerAngles& cached = orientationRecords().angles[orientationRecords().currentKey];
    // The check comes before the cache is written. With alpha kept at 30 and an infinite value
    // typed, the cache still holds 30, the panel's record goes back to 30 and the null return
    // stops onCoordSysParamChanged before its pushes.
    if (!anglesAreTaken(record)) {
        showRefusedAngles(*panel, cached);
        return nullptr;
    }
    cached = anglesOf(record);
    return &cached;
}

void ObjectOrientationBizLogic::onCoordSysParamChanged(std::int32_t index) {
    const CachedEulerAngles* cached = cachePanelAngles();
    if (cached == nullptr) {
        return;
    }
    loadStaticAnglesFromCache(*cached);
    runPushes(index, "panel", true);
}

void ObjectOrientationBizLogic::showRefusedAngles(host::IObjectOrientationDataService& panel,
                                                  const CachedEulerAngles& kept) {
    // The record is corrected before the event is sent, so a panel that rereads it on the event
    // finds the kept angles.
    assignAngles(kept, panel.getPanelData());
    panel.notify("ParamSetChanged");
}

void ObjectOrientationBizLogic::mouseEnterCoordSysItem() {
    const auto panel = lockDataService();
    // Nothing is lit outside a session, and id 0 is the None row, which has no system to show in
    // the view.
    if (!highlight_ || !panel || panel->getPanelData().hovered.id == 0) {
        return;
    }
    const EntityPointer hovered = findSystem(panel->getPanelData().hovered.id);
    Zyn::ZynSmartPointer<host::I3DItemInterface> item;
    item.narrowFrom(hovered.target(), false);
    const auto manager = CoordSysHighlight::displayDataManager();
    if (!item || !manager) {
        return;
    }
    host::EntityReferenceSequence parts;
    host::EntityReferenceSequence others;
    item->getDisplayParts(parts, others);
    (void)manager->applyAttributeSet(true, host::EmphasisAttributeSet, HoverMode, parts);
}

void ObjectOrientationBizLogic::mouseLeaveCoordSysItem() {
    const auto manager = CoordSysHighlight::displayDataManager();
    // No panel is locked here: the reset concerns the view alone and has to run even when the
    // panel has gone.
    if (!highlight_ || !manager) {
        return;
    }
    Zyn::ZynSequence<std::uint32_t> emphasisOnly;
    emphasisOnly.push_back(host::EmphasisAttributeSet);
    manager->setActiveAttributeSets(emphasisOnly);
}

void ObjectOrientationBizLogic::rebuildCoordSysList() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    auto& record = panel->getPanelData();
    auto& list = record.coordSysList;
    list.clear();
    auto systems = host::CoordinateHelper::listStandBaseCoords(host::StandCoordinateSystemRefFLag::All);
    list.reserve(systems.size() + 1);
    for (auto& system : systems) {
        list.push_back({std::move(system.name), system.id});
    }
    // Systems of one name keep their order of making. The names are compared once per pair: most
    // names of a long list have the same length, and a second comparison for equality would read
    // both again.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const int order = a.name.compare(b.name);
        return order < 0 || (order == 0 && a.id < b.id);
    });
    // The None row goes in after the sort, so it stays first whatever the systems are called.
    // Systems B with id 5, A with id 9 and A with id 3 give None 0, A 3, A 9, B 5.
    list.insert(
        list.begin(),
        {Zyn::StringUtilityInstance_22_3::wstringFromUString(host::LocalStr(NoneItemKey).getUStr()), 0});

    OrientationRecords& records = orientationRecords();
    // This is a copy because stopObserving empties the record. The system is put back at once, and
    // the observer is added again at the end only if the loop below has not dropped the system.
    const EntityPointer observed = records.observed;
    stopObserving();
    records.observed = observed;
    // The selection of every kind with settings is checked, not just the open one's. Matching is
    // by id, so a renamed system stays selected and takes its new name, while a vanished one falls
    // back to None. useIntegrated is left alone: such a kind stays off its integrated system with
    // nothing selected.
    for (auto& [kind, settings] : records.settings) {
        if (settings.selected.id == 0) {
            continue;
        }
        const auto listed = std::find_if(list.begin(), list.end(),
                                         [&](const auto& item) { return item.id == settings.selected.id; });
        if (listed != list.end()) {
            settings.selected.name = listed->name;
            continue;
        }
        settings.selected = noCoordSys();
        // The panel's record and the observed system belong to the current kind, so another kind
        // losing its system leaves them as they are.
        if (kind == records.currentKey) {
            record.selected = noCoordSys();
            records.observed.release();
            records.selectedReference.release();
        }
    }
    if (records.observed) {
        host::EntityObserverManager::instance().addObserver(this, records.observed);
    }
}

void ObjectOrientationBizLogic::refreshHighlight() {
    const auto manager = CoordSysHighlight::displayDataManager();
    if (!highlight_ || !manager) {
        return;
    }
    manager->setActiveAttributeSets(highlight_->attributeIds());
    // A system no longer in use loses its highlight before the one in use is painted.
    for (const std::uint32_t id : highlight_->attributeIds()) {
        (void)manager->applyAttributeSet(true, id, PaintMode, {});
    }
    // This is tested after the clearing above, so a switch to the integrated system still removes
    // the old paint. While an edited object is held, its own setting decides, not the current
    // key's.
    if (!isIntegCoordSysOff(orientationRecords().currentKey)) {
        return;
    }
    Zyn::ZynSmartPointer<host::I3DItemInterface> item;
    // The item is empty when nothing is observed, for instance with None selected while the
    // integrated system is off; the view then stays cleared.
    item.narrowFrom(orientationRecords().observed.target(), false);
    if (!item) {
        return;
    }
    host::EntityReferenceSequence parts;
    host::EntityReferenceSequence others;
    item->getDisplayParts(parts, others);
    const auto& typeIds = highlight_->typeIds();
    for (const auto& part : parts) {
        // The type ids and attribute ids run in parallel: a part whose type equals typeIds[1] is
        // painted with attributeIds()[1]. A part of no listed type stays unpainted. The loop has
        // no early exit, so a type listed twice is painted with both attributes.
        for (std::size_t index = 0; index < typeIds.size(); ++index) {
            if (typeIds[index] != part.typeId()) {
                continue;
            }
            host::EntityReferenceSequence one;
            one.push_back(part);
            (void)manager->applyAttributeSet(false, highlight_->attributeIds()[index], PaintMode, one);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
