// What a cross-section sensor may cut: the bodies and meshes of the model's parts, or of a
// scenario's representations, and their dimming while the tool runs, so that the plane and the
// targets stand out.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/parts/representations.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/icmhelper.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr float DimmedValue = 0.85F;

using PartPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>;

// The part an entity or object stands for: the part itself, or the part of an instance.
template <class Pointer>
PartPointer partOf(const Pointer& object) {
    if (auto part = softCast<Zyn::EOM::IEOMPartInterface>(object)) {
        return part;
    }
    const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(object);
    return instance ? instance->getPart() : PartPointer();
}

// The part a representation stands for: an FE part representation's part, or a part or instance
// given itself.
PartPointer partOfRepresentation(const EntityPointer& representation) {
    const auto rep = softCast<appfw::IFEPartRepEntityInterface>(representation);
    return rep ? partOf(rep->getPart()) : partOf(representation);
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

// The candidates of the scenario given, else of the active one, when that scenario is set up for
// representations of the model; else the bodies and meshes of the model's parts, in the order found.
Zyn::EOM::IEOMObjectSequence XSensorBizLogicSS::getCutCandidates(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    CandidateCollector collector;
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return collector.candidates;
    }
    const auto source = scenario ? scenario : host::ICMHelper::instance().getActiveScenario();
    if (source && collectScenarioParts(source, collector)) {
        return collector.candidates;
    }
    for (const auto& entity : factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::Part))) {
        if (const auto part = softCast<Zyn::EOM::IEOMPartInterface>(entity)) {
            addPartCandidates(collector, *part);
        }
    }
    return collector.candidates;
}

// A modes scenario's simulation part representations give their instances' parts; the model
// representation a scenario is set up for gives its part, or, for an assembly representation,
// every part it holds. False when the scenario has no representation at all.
bool XSensorBizLogicSS::collectScenarioParts(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, CandidateCollector& collector) {
    bool represented = false;
    if (const auto modes = softCast<Zyn::EOM::IEOMModesScenarioInterface>(scenario)) {
        for (const auto& representation : modes->getSimulationPartReps()) {
            represented = true;
            if (const auto part = representation ? partOf(representation->getInstance()) : PartPointer()) {
                addPartCandidates(collector, *part);
            }
        }
    }
    const auto entity =
        softCast<IScenarioEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntityForObject(
            softCast<Zyn::EOM::IEOMObjectInterface>(scenario)));
    const auto representation = entity ? entity->getModelRep() : EntityPointer();
    if (!representation) {
        return represented;
    }
    if (const auto assembly = softCast<appfw::IAssemblyRepEntityInterface>(representation)) {
        collectAssemblyParts(*assembly, collector);
    } else if (const auto part = partOfRepresentation(representation)) {
        addPartCandidates(collector, *part);
    }
    return true;
}

// Depth first through the nested assembly representations; members of any other kind hold no part.
void XSensorBizLogicSS::collectAssemblyParts(appfw::IAssemblyRepEntityInterface& representation,
                                             CandidateCollector& collector) {
    for (const auto& member : representation.getMembers()) {
        const icu::UnicodeString type = member ? member->getTypeName() : icu::UnicodeString();
        if (type == host::entitytype::FEPartRep) {
            if (const auto part = partOfRepresentation(member)) {
                addPartCandidates(collector, *part);
            }
        } else if (type == host::entitytype::AssemblyRep) {
            if (const auto nested = softCast<appfw::IAssemblyRepEntityInterface>(member)) {
                collectAssemblyParts(*nested, collector);
            }
        }
    }
}

// A part's geometry and mesh bodies, once however many instances or representations name it.
void XSensorBizLogicSS::addPartCandidates(CandidateCollector& collector, Zyn::EOM::IEOMPartInterface& part) {
    if (!collector.parts.insert(&part).second) {
        return;
    }
    for (const auto& body : part.getGeomBodies()) {
        collector.candidates.push_back(body);
    }
    for (const auto& mesh : part.getMeshBodies()) {
        collector.candidates.push_back(mesh);
    }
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
