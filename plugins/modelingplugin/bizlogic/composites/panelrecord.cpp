// What the user sees around the choice of a panel: the candidate bodies tinted by what they carry,
// their colours put back, and the panel's record refilled from the current panel.

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::uint32_t NotSheetTint = 0xFFBFBFBFU;
constexpr std::uint32_t HasPanelTint = 0xFFFFFF00U;
constexpr std::uint32_t HasAssignmentTint = 0xFFFF0000U;
constexpr std::uint32_t Opaque = 0xFF000000U;
// Sheet bodies, faceted ones included.
bool isSheet(const CompositeBizLogicSS::ObjectPointer& body) {
    return host::GeomTopo(softCast<Zyn::EOM::IEOMGeomBodyInterface>(body)).is2DBody();
}

bool bearsPanel(const CompositeBizLogicSS::ObjectPointer& body) {
    for (const auto& panel : body->getReferencingObjects(host::objectclass::LayeredPanel)) {
        if (!panel->isDeleted() && softCast<appfw::IEntityInterface>(panel)) {
            return true;
        }
    }
    return false;
}

bool carries(const CompositeBizLogicSS::ObjectPointer& body, const char16_t* typeName) {
    CompositeBizLogicSS::Associations found;
    CompositeBizLogicSS::collectBodyAssociations(body, found, typeName);
    return !found.empty();
}

// The tint and flags of a body the panel choice marks; false for a bare sheet body, which keeps
// its colour.
bool categoryOf(const CompositeBizLogicSS::ObjectPointer& body, BodyColorEntry& entry) {
    if (!isSheet(body)) {
        entry.tintColor = NotSheetTint;
        return true;
    }
    entry.hasPanel = bearsPanel(body);
    if (!entry.hasPanel) {
        entry.hasMaterial = carries(body, host::objectclass::LineIsoMaterial);
        entry.hasSection = carries(body, host::objectclass::ShellSection);
    }
    if (!entry.hasPanel && !entry.hasMaterial && !entry.hasSection) {
        return false;
    }
    entry.tintColor = entry.hasPanel ? HasPanelTint : HasAssignmentTint;
    return true;
}

host::EntityReference referenceOf(const CompositeBizLogicSS::ObjectPointer& body) {
    return host::GeomTopo(softCast<Zyn::EOM::IEOMGeomBodyInterface>(body)).reference();
}

ModelingServiceModule::OptionalNumber optional(bool set, double value) {
    return set ? ModelingServiceModule::OptionalNumber{true, value} : ModelingServiceModule::OptionalNumber{};
}

}  // namespace

void CompositeBizLogicSS::tintCandidateBodies(bool saveColors) {
    entityColors_.clear();
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    if (!model) {
        return;
    }
    for (const auto& part : model->getParts()) {
        const auto bodies = softCast<Zyn::EOM::IEOMPartInterface>(part);
        for (const auto& body : bodies ? bodies->getGeomBodies() : Zyn::EOM::IEOMObjectSequence()) {
            if (BodyColorEntry entry; categoryOf(body, entry)) {
                entityColors_[body] = entry;
            }
        }
    }
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (!display) {
        return;
    }
    for (auto& [body, entry] : entityColors_) {
        const host::EntityReference reference = referenceOf(body);
        if (saveColors) {
            entry.savedColor = Opaque | display->getEntityColor(reference);
        }
        display->setEntitiesColor({reference}, entry.tintColor);
    }
}

void CompositeBizLogicSS::applyStoredColors() {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (!display) {
        return;
    }
    for (const auto& [body, entry] : entityColors_) {
        display->setEntitiesColor({referenceOf(body)}, entry.savedColor);
    }
}

void CompositeBizLogicSS::notifyPanelState(const std::string& name) {
    if (const auto panel = lockDataService()) {
        if (auto* notifier = panel->getChangeNotifier()) {
            notifier->notifyChanged(name.c_str());
        }
    }
}

void CompositeBizLogicSS::updatePanelData(const std::string& keyword) {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = service->getData();
    clearCompositeRecord(record);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& material : factory->getEntitiesOfType(host::entitytype::LineIsoMaterial)) {
        record.materialNames.push_back(wideText(material->getName()));
    }
    if (currentPanel_) {
        record.panelName = wideText(currentPanel_->getName());
        record.panelDescription = wideText(currentPanel_->getDescription());
        if (const auto body = currentPanel_->getGeomBody()) {
            record.surfaceName = wideText(body->getName());
        }
        record.panelTypeText = wideText(host::LocalStr(host::compositetext::PanelType).getUStr());
        const bool oriented = currentPanel_->hasOrientation();
        const auto angles = currentPanel_->getOrientationAngles();
        for (std::size_t index = 0; index < angles.size(); ++index) {
            record.eulerAngles.at(index) = optional(oriented, angles.at(index));
        }
        record.panelOffset = optional(currentPanel_->hasOffset(), currentPanel_->getOffset().value);
        record.directionVisible = displayEntities_ && displayEntities_->directionShown;
        record.allowableStress = optional(currentPanel_->hasAllowableInterLaminarBondStress(),
                                          currentPanel_->getAllowableInterLaminarBondStress().value);
        record.structuralDamping = optional(currentPanel_->hasStructuralDampingCoefficient(),
                                            currentPanel_->getStructuralDampingCoefficient().value);
        appendPlyRows(record);
        for (const auto& zone : currentPanel_->getZones()) {
            record.zoneRows.push_back(makeZoneRow(zone));
        }
    }
    // The orientation panel shows the current panel's orientation, or none.
    if (auto* orientation = orientation::registeredService()) {
        orientation->recoverOrientationData(orientationclient::Composite, static_cast<bool>(currentPanel_),
                                            softCast<appfw::IEntityInterface>(currentPanel_));
    }
    notifyPanelState(keyword);
}

void CompositeBizLogicSS::appendPlyRows(Record& record) const {
    if (!currentPanel_) {
        return;
    }
    for (const auto& ply : currentPanel_->getPlies()) {
        record.plyRows.push_back(makePlyRow(ply));
    }
}

}  // namespace drovek::vorla::plugin::modeling
