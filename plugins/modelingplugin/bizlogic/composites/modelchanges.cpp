// The tool follows the model while it runs: changes of the current panel, its plies and the
// model's materials refill the part of the panel's record they concern, and the tool names that
// part to the panel. Changes of other panels and their plies pass by.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t Added = host::ChangeKind::Added;
constexpr std::int32_t Changed = host::ChangeKind::Updated;
constexpr std::int32_t Removed = host::ChangeKind::Removed;
// An undo that brings a removed ply back announces it as made.
constexpr std::int32_t Made = host::ChangeKind::Created;
constexpr const char* UpdatedZones = "updatedZones";
constexpr const char* PliesChanged = "PliesChanged";
constexpr const char* PliesRemoved = "PliesRemoved";
constexpr const char* PlyMaterials = "PlyMaterials";
constexpr const char* AllZonesUpdated = "AllZonesUpdated";
constexpr const char* ReorderZoneLayer = "ReorderZoneLayer";
constexpr std::size_t FrameValues = 16;

bool isChange(std::int32_t kind) {
    return kind == Changed || kind == composite::change::ChangedToo || kind == composite::change::ChangedAlso;
}

}  // namespace

bool CompositeBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                        const DataBunch& data) {
    if (!currentPanel_) {
        return false;
    }
    // The entity of a panel taken out of the model, by undo as well, no longer leads to the panel,
    // so the current panel itself tells whether it went. Its going needs no panel record: the tool
    // lets it go also while its panel is closed, or it would go on editing a panel that is no more.
    if (kind == Removed && currentPanel_->isDeleted()) {
        leaveRemovedPanel();
        return false;
    }
    const auto service = lockDataService();
    if (!service) {
        return false;
    }
    Record& record = service->getData();
    if (const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(entity)) {
        if (host::EOMCompare::equals(ObjectPointer(panel), ObjectPointer(currentPanel_))) {
            onPanelChanged(kind, data, record);
        }
    } else if (softCast<Zyn::EOM::IEOMMaterialInterface>(entity)) {
        onMaterialChanged(record);
    } else if (const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(entity)) {
        if (currentPanel_->isSame(ply->getParent())) {
            onPlyChanged(kind, ply, record);
        }
    }
    return false;
}

void CompositeBizLogicSS::leaveRemovedPanel() {
    applyStoredColors();
    setStage(composite::stage::ChoosingPanel);
    // Coming back to the choice lets the panel go, but a tool that was choosing already (as a
    // resumed one is, keeping the panel it edited) lets it go here.
    if (currentPanel_) {
        releaseCurrentPanel();
    }
}

void CompositeBizLogicSS::onPanelChanged(std::int32_t kind, const DataBunch& data, Record& record) {
    if (kind == Removed) {
        leaveRemovedPanel();
        return;
    }
    if (!isChange(kind)) {
        return;
    }
    if (!updatingOrientation_) {
        updatePanelData(host::compositeevent::PanelTab);
    }
    notifyPanelState(PliesChanged);
    if (displayEntities_) {
        displayEntities_->placePanelGlyphs();
        showCurrentPly(displayEntities_->ply);
    }
    const bool zonesChanged = data.hasData(host::compositekey::RemovedZones) ||
                              data.hasData(host::compositekey::AddedZones) || data.hasData(UpdatedZones) ||
                              data.hasData(host::compositekey::ReorderedZones);
    if (zonesChanged) {
        refillZoneRows(record);
    }
    if (data.hasData(host::compositekey::ReorderedZones)) {
        clearPlyTable(record);
        record.selectedPly.clear();
        record.plyRows.clear();
        for (const auto& zone :
             data.getValueOr<Zyn::EOM::IEOMObjectSequence>(host::compositekey::ReorderedZones, {})) {
            if (const auto ordered = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(zone)) {
                record.zoneRows.push_back(makeZoneRow(ordered));
            }
        }
        appendPlyRows(record);
        notifyPanelState(ReorderZoneLayer);
    }
}

void CompositeBizLogicSS::refillZoneRows(Record& record) {
    clearPlyTable(record);
    for (const auto& zone : currentPanel_->getZones()) {
        record.zoneRows.push_back(makeZoneRow(zone));
    }
    notifyPanelState(AllZonesUpdated);
}

void CompositeBizLogicSS::onMaterialChanged(Record& record) {
    clearCompositeRecord(record);
    for (const auto& material :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::LineIsoMaterial)) {
        record.materialNames.push_back(wideText(material->getName()));
    }
    appendPlyRows(record);
    notifyPanelState(PlyMaterials);
}

void CompositeBizLogicSS::onPlyChanged(std::int32_t kind, const PlyPointer& ply, Record& record) {
    if (kind == Added || kind == Made) {
        clearCompositeRecord(record);
        appendPlyRows(record);
        notifyPanelState(host::compositeevent::PliesAdded);
        // An undone removal gave back the zones the ply lay in as well, which the panel hears of
        // through nothing else.
        if (kind == Made) {
            refillZoneRows(record);
        }
    } else if (kind == Removed) {
        clearCompositeRecord(record);
        record.plyRows.push_back(makePlyRow(ply));
        notifyPanelState(PliesRemoved);
        if (isCurrentPly(ply)) {
            showCurrentPly({});
            if (stage_ == composite::stage::PlyAngle) {
                setStage(composite::stage::Plies);
            }
        }
    } else if (isChange(kind)) {
        clearCompositeRecord(record);
        record.plyRows.push_back(makePlyRow(ply));
        notifyPanelState(PliesChanged);
        if (isCurrentPly(ply)) {
            showCurrentPly(ply);
        }
    }
}

bool CompositeBizLogicSS::isCurrentPly(const PlyPointer& ply) const {
    return displayEntities_ &&
           host::EOMCompare::equals(ObjectPointer(displayEntities_->getCurrentPly()), ObjectPointer(ply));
}

void CompositeBizLogicSS::showCurrentPly(const PlyPointer& current) {
    if (!displayEntities_) {
        return;
    }
    displayEntities_->setCurrentPly(current);
    displayEntities_->placePlyAxes({});
    displayEntities_->placePlyWarpWeft({});
}

void CompositeBizLogicSS::onSelectedPly() {
    const auto service = lockDataService();
    if (!currentPanel_ || !service) {
        return;
    }
    const auto panel = strictCast<ICompositePanelEntityInterface>(currentPanel_);
    const auto ply =
        softCast<Zyn::EOM::IEOMPlyInterface>(panel->getPlyByName(service->getData().selectedPly));
    if (!displayEntities_) {
        return;
    }
    showCurrentPly(ply);
    displayEntities_->updatePanelNodes();
    if (stage_ == composite::stage::PlyAngle && displayEntities_->plyAxesFrame.size() != FrameValues) {
        setStage(composite::stage::Plies);
    }
}

void CompositeBizLogicSS::onSelectedZone() {
    const auto service = lockDataService();
    if (!displayEntities_ || !currentPanel_ || !service) {
        return;
    }
    const auto panel = strictCast<ICompositePanelEntityInterface>(currentPanel_);
    displayEntities_->setCurrentZone(
        softCast<Zyn::EOM::IEOMCompositeZoneInterface>(panel->getZoneByName(service->getData().selectedZone)),
        true);
}

bool CompositeBizLogicSS::onPlyTab() const {
    return stage_ == composite::stage::Plies || stage_ == composite::stage::AssigningPly ||
           stage_ == composite::stage::PlyAngle;
}

CompositeBizLogicSS::EntityPointer CompositeBizLogicSS::getCurrentPlyEntity() {
    return onPlyTab() && displayEntities_ ? softCast<appfw::IEntityInterface>(displayEntities_->ply)
                                          : EntityPointer();
}

CompositeBizLogicSS::EntityPointer CompositeBizLogicSS::getCurrentZoneEntity() {
    return onPlyTab() && displayEntities_ ? softCast<appfw::IEntityInterface>(displayEntities_->zone)
                                          : EntityPointer();
}

void CompositeBizLogicSS::setOrientationEulerAngles(const SettedFloatValueWraper& first,
                                                    const SettedFloatValueWraper& second,
                                                    const SettedFloatValueWraper& third) {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = service->getData();
    const bool any = first.isSet || second.isSet || third.isSet;
    const std::array<const SettedFloatValueWraper*, 3> angles{&first, &second, &third};
    for (std::size_t index = 0; index < angles.size(); ++index) {
        record.eulerAngles.at(index).set = any;
        if (any) {
            record.eulerAngles.at(index).value = angles.at(index)->value.value;
        }
    }
    // Written as the panel's own orientation field writes it: one step the user can undo.
    updatePanelOrientation();
    moveMaterialHandleToPanel();
}

// The system chosen in the orientation panel orients the panel, in a step of its own.
void CompositeBizLogicSS::applySelectedStandardCoordSys() {
    if (!currentPanel_) {
        return;
    }
    auto* orientation = orientation::registeredService();
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> chosen =
        orientation != nullptr ? orientation->getSelectedReferenceConstraint()
                               : Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>();
    if (!chosen) {
        chosen = host::EntConvert::toEntRefList({});
    }
    // The system the panel was oriented by and the one it is oriented by now go into the browser
    // group their use asks for, within the write's own step, and again after its undo and redo.
    const EntityPointer panel = panelEntity();
    appfw::IEntities edited;
    edited.push_back(panel);
    DataBunch bunch;
    bunch.setAny(host::compositekey::SelectedStandardCoordSys, Zyn::ZynAny_22_3(chosen));
    updatingOrientation_ = true;
    (void)host::EditEntityHelper(panel).setProperties(bunch, true, true, regroupingAfterEdit(edited));
    updatingOrientation_ = false;
}

}  // namespace drovek::vorla::plugin::modeling
