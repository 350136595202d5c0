#include "plugins/modelingplugin/bizlogic/thickness/sectionrewrite.h"

#include <cmath>
#include <string>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/api/properties/sectionthickness.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/regionpruning.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

using ShellSection = Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface>;
using ShellEntity = Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>;

// Largest thicknesses closer than this are one; a recalculation writes a new one only beyond it.
constexpr double SameMaximum = 1e-5;

bool variesPerElement(const SectionEntity& section) {
    return !strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section)->getThicknessRegion().isNull();
}

}  // namespace

void takeNewMaximum(const SectionEntity& section, const SettedFloatValue& maximum) {
    const auto kept = thicknessOf(section);
    if (std::abs(kept->getMaxThickness().value - maximum.value) > SameMaximum) {
        kept->setMaxThickness(maximum);
    }
}

SectionEntity shellSectionOf(const host::EntityReference& reference) {
    const auto root = host::ServiceHelper::getRootManager();
    if (root.isNull()) {
        return {};
    }
    auto section = softCast<IBaseEntityInterface>(root->getEntity(reference));
    if (section.isNull() || softCast<IShellSectionPropertyEntityInterface>(section).isNull() ||
        softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section).isNull()) {
        return {};
    }
    return section;
}

std::vector<host::GeomTopo> assignedFaces(const SectionEntity& section, bool& hasAssociations) {
    std::vector<host::GeomTopo> faces;
    const auto objects = thickness::objectOf(section)->getReferencingObjects(
        icu::UnicodeString(host::objectclass::Association));
    hasAssociations = !objects.empty();
    for (const auto& object : objects) {
        const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object);
        if (association.isNull() ||
            association->getKind() != static_cast<std::int32_t>(Zyn::EOM::AssociationKind::Pieces)) {
            continue;
        }
        for (const host::EntityReference& target : association->getTargets()) {
            if (const host::GeomTopo face(target); face.isFace()) {
                faces.push_back(face);
            }
        }
    }
    return faces;
}

SemiAutoAssignData requestOfSection(const SectionEntity& section) {
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
    const auto shell = strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    const auto kept = thicknessOf(section);
    SemiAutoAssignData request;
    request.name = section->getName();
    request.description = entity->getDescription();
    request.maxThickness = kept->getMaxThickness();
    request.tolerance = kept->getTolerance();
    request.approach = variesPerElement(section) ? ApproachVariable : ApproachConstant;
    request.ignoreOffset = !entity->isOffsetSet() && shell->getOffsetRegion().isNull();
    return request;
}

void applyRecalculationAttributes(const DataBunch& attributes, SemiAutoAssignData& request) {
    std::string approach;
    if (attributes.getValue(host::thicknesskey::Approach, approach)) {
        request.approach = approach;
    }
    SettedFloatValue maximum;
    if (attributes.getValue(host::thicknesskey::MaxThickness, maximum) &&
        realcheck::isTaken(host::thicknesskey::MaxThickness, maximum)) {
        request.maxThickness = maximum;
    }
}

MeshBodyIdMap elementAssignments(const SectionEntity& section, Zyn::EOM::IEOMObjectSequence* bare) {
    MeshBodyIdMap elements;
    for (const auto& object :
         objectOf(section)->getReferencingObjects(icu::UnicodeString(host::objectclass::Association))) {
        const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object);
        if (association.isNull() ||
            association->getKind() != static_cast<std::int32_t>(Zyn::EOM::AssociationKind::Elements)) {
            continue;
        }
        MeshBodyIdMap held;
        for (const host::EntityReference& target : association->getTargets()) {
            if (const auto meshBody = host::PluginHelper::getMeshBody(target); !meshBody.isNull()) {
                held[meshBody].push_back(static_cast<std::uint64_t>(target.subId()));
            }
        }
        if (held.empty() && bare != nullptr) {
            bare->push_back(object);
        }
        for (auto& [meshBody, ids] : held) {
            elements[meshBody] = std::move(ids);
        }
    }
    return elements;
}

void releaseElements(const MeshBodyIdMap& elements, IAssignPropertyBizlogic& assigner, PendingChange change) {
    pruneDiscreteRegions(elements);
    (void)assigner.unassignSections(elements);
    takeCommand(assigner, change);
}

void writeConstantValues(const SectionEntity& section, const SemiAutoAssignData& request,
                         const ThicknessGroup& group, bool useOffset, PendingChange change) {
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
    const auto kept = thicknessOf(section);
    const bool varied = variesPerElement(section);
    (void)entity->setThickness(valueLike(request.maxThickness, group.thickness));
    if (useOffset) {
        (void)entity->setOffset(valueLike(request.maxThickness, group.offset));
    }
    const SectionServices services = sectionServices();
    if (varied && services.assigner != nullptr) {
        releaseElements(elementAssignments(section), *services.assigner, change);
        kept->setThicknessRegion({});
        if (useOffset) {
            kept->setOffsetRegion({});
        }
    }
    takeNewMaximum(section, request.maxThickness);
}

bool writeVariableValues(const SectionEntity& section, const ElementThicknessMap& values,
                         const SettedFloatValue& maximum, bool useOffset, PendingChange change) {
    const SectionServices services = sectionServices();
    if (services.assigner == nullptr) {
        return false;
    }
    if (variesPerElement(section)) {
        releaseElements(elementAssignments(section), *services.assigner, change);
    }
    GatheredValues gathered = gatherElementValues(values);
    const auto thicknessRegion = newRegion(gathered, gathered.thicknesses, maximum);
    const auto offsetRegion =
        useOffset ? newRegion(gathered, gathered.offsets, maximum) : decltype(thicknessRegion)();
    if (thicknessRegion.isNull() || (useOffset && offsetRegion.isNull())) {
        return false;
    }
    const auto kept = thicknessOf(section);
    kept->setThicknessRegion(thicknessRegion);
    if (useOffset) {
        kept->setOffsetRegion(offsetRegion);
    }
    (void)services.assigner->assignToElements(objectOf(section), gathered.elements);
    takeCommand(*services.assigner, change);
    return true;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
