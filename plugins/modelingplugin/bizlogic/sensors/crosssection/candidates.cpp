// What a cross-section sensor may cut: the bodies and meshes of the model's parts, or of a
// scenario's representations, and their dimming while the tool runs, so that the plane and the
// targets stand out.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/part.h"
#include "host/api/parts/representations.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/icmhelper.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr float DimmedValue = 0.85F;

void addPartCandidates(Zyn::EOM::IEOMObjectSequence& candidates, Zyn::EOM::IEOMPartInterface& part) {
    for (const auto& body : part.getGeomBodies()) {
        candidates.push_back(body);
    }
    for (const auto& mesh : part.getMeshBodies()) {
        candidates.push_back(mesh);
    }
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

// The parts the representations of the scenario given, else of the active one, stand for when that
// scenario has them; else the model's parts, in the order found.
Zyn::EOM::IEOMObjectSequence XSensorBizLogicSS::getCutCandidates(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    Zyn::EOM::IEOMObjectSequence candidates;
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return candidates;
    }
    const auto source = scenario ? scenario : host::ICMHelper::instance().getActiveScenario();
    std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>> parts;
    if (const auto modes = softCast<Zyn::EOM::IEOMModesScenarioInterface>(source)) {
        for (const auto& representation : modes->getSimulationPartReps()) {
            const auto instance = representation ? representation->getInstance()
                                                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>();
            if (auto part =
                    instance ? instance->getPart() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>()) {
                parts.push_back(part);
            }
        }
    } else {
        for (const auto& entity : factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::Part))) {
            if (auto part = softCast<Zyn::EOM::IEOMPartInterface>(entity)) {
                parts.push_back(part);
            }
        }
    }
    for (const auto& part : parts) {
        addPartCandidates(candidates, *part);
    }
    return candidates;
}

XSensorBizLogicSS::References XSensorBizLogicSS::getCutCandidateRefs() {
    References references;
    for (const auto& candidate : getCutCandidates({})) {
        if (const host::EntityReference reference = host::MeshHelper::getBodyReference(candidate);
            !reference.isNull()) {
            references.push_back(reference);
        }
    }
    return host::PluginHelper::toInstanceEntRefs(references);
}

void XSensorBizLogicSS::dimCutCandidates() {
    const auto display = displayManager();
    if (!display) {
        return;
    }
    const References candidates = getCutCandidateRefs();
    displayRecords.clear();
    for (const auto& reference : candidates) {
        displayRecords.emplace_back(reference, display->getEntityDisplayValue(reference));
    }
    display->setEntitiesDisplayValue(candidates, DimmedValue);
}

void XSensorBizLogicSS::restoreCandidateDisplay() {
    if (const auto display = displayManager()) {
        for (const auto& [reference, value] : displayRecords) {
            display->setEntitiesDisplayValue({reference}, value);
        }
    }
    displayRecords.clear();
}

}  // namespace drovek::vorla::plugin::modeling
