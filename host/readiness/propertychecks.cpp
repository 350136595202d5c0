/*
 * These checks examine the materials, sections and beam spans of the parts in a CheckScope.
 * Materials and sections are reached through ARCheckCache, which looks a part's properties up once
 * and then answers from memory, so a changed assignment shows only after that cache is cleared.
 * For both properties the work is split in three: one check reports a missing assignment, one an
 * incomplete property, one a bad value. The later ones pass over what an earlier one covers, so
 * one cause does not show up under several codes.
 */
#include "host/api/readiness/propertychecks.h"

#include <cmath>

#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/properties.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ILineIsoMaterialEntityInterface;
using drovek::vorla::plugin::modeling::MaterialFamily;

constexpr std::int32_t ShellDimension = 2;
constexpr std::int32_t BeamDimension = 1;
// Poisson's ratio of an isotropic material lies strictly between these.
constexpr double LowestPoissonRatio = -1.0;
constexpr double HighestPoissonRatio = 0.5;
// The value of a family that solvers read: the first group, the first index.
constexpr std::uint8_t SolverGroup = 0;
constexpr std::uint8_t SolverIndex = 0;

// Bodies that hold no mesh yet are passed over, so a part whose mesh bodies are still empty has no
// dimension at all and needs neither section nor span.
bool hasMeshOfDimension(const ModelObject& part, std::int32_t dimension) {
    for (ModelObject* body : childrenOfClass(part, objectclass::MeshBody)) {
        const auto* mesh = dynamic_cast<MeshBodyObject*>(body);
        if (mesh != nullptr && mesh->mesh() && mesh->mesh()->dimension() == dimension) {
            return true;
        }
    }
    return false;
}

// Unlike hasMeshOfDimension, this counts a mesh body even when it holds no mesh.
bool isMeshed(const ModelObject& part) {
    return !childrenOfClass(part, objectclass::MeshBody).empty();
}

// The reference points into the cache, so it must not be kept across a clearing of ARCheckCache.
const PartAttribution& attributionOf(PartObject& part) {
    return ARCheckCache::attributionOf(pointerTo<Zyn::EOM::IEOMObjectInterface>(&part));
}

// Null when the part has no material or its entity does not offer this interface. The material
// checks then skip the part, so materials of another kind go unexamined here.
Zyn::ZynSmartPointer<ILineIsoMaterialEntityInterface> materialEntityOf(PartObject& part) {
    ModelObject* material = modelObjectOf(attributionOf(part).material);
    return material == nullptr ? Zyn::ZynSmartPointer<ILineIsoMaterialEntityInterface>()
                               : pointerTo<ILineIsoMaterialEntityInterface>(entityOf(*material));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface> sectionOf(PartObject& part) {
    return pointerTo<Zyn::EOM::IEOMShellSectionPropertyInterface>(modelObjectOf(attributionOf(part).section));
}

// The finite test comes on top of the sign test because infinity is greater than zero and would
// pass otherwise; NaN fails as well.
bool isPositive(double value) {
    return std::isfinite(value) && value > 0.0;
}

// Whether the material's value of a family is set, and, when it is, the value.
bool readValue(ILineIsoMaterialEntityInterface& material, MaterialFamily family, double& value) {
    // An unset value leaves the caller's variable untouched. InvalidMaterialPropertyValueCheck
    // depends on this, as its starting values stand in for what is not set.
    if (!material.isValueSet(family, SolverGroup, SolverIndex)) {
        return false;
    }
    value = material.getValue(family, SolverGroup, SolverIndex).value;
    return true;
}

// Goes from the part over its associations to their properties and stops at the first one that is
// a beam span. Associations without a property are passed over.
bool holdsSpan(const ModelObject& part) {
    for (ModelObject* association : childrenOfClass(part, objectclass::Association)) {
        const auto typed = pointerTo<Zyn::EOM::IEOMAssociationInterface>(association);
        const ModelObject* property = typed ? modelObjectOf(typed->getProperty()) : nullptr;
        if (property != nullptr && property->typeKey() == objectclass::BeamSpan) {
            return true;
        }
    }
    return false;
}

}  // namespace

MissingMaterialAssignmentCheck::MissingMaterialAssignmentCheck()
    : ReadinessCheck("MissingMaterialAssignmentCheck", {offense::MaterialMissing}) {}

void MissingMaterialAssignmentCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        // An unmeshed part is not asked for a material; the mesh checks deal with it.
        if (isMeshed(*part) && attributionOf(*part).material.isNull()) {
            scope.report(offense::MaterialMissing, *part);
        }
    }
}

MissingMaterialRequirementCheck::MissingMaterialRequirementCheck()
    : ReadinessCheck("MissingMaterialRequirementCheck", {offense::MaterialIncomplete}) {}

void MissingMaterialRequirementCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        const auto material = materialEntityOf(*part);
        if (!material) {
            continue;
        }
        double value = 0.0;
        // The value itself is of no interest here, only whether it is set. The chain stops at the
        // first gap, and a part gets one report however many of the three are missing.
        if (!readValue(*material, MaterialFamily::Elasticity, value) ||
            !readValue(*material, MaterialFamily::Poisson, value) ||
            !readValue(*material, MaterialFamily::Density, value)) {
            scope.report(offense::MaterialIncomplete, *part);
        }
    }
}

InvalidMaterialPropertyValueCheck::InvalidMaterialPropertyValueCheck()
    : ReadinessCheck("InvalidMaterialPropertyValueCheck", {offense::MaterialValueInvalid}) {}

void InvalidMaterialPropertyValueCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        const auto material = materialEntityOf(*part);
        if (!material) {
            continue;
        }
        // The starting values pass the tests below, so a value that is not set raises no offense
        // here; MissingMaterialRequirementCheck reports it.
        double elasticity = 1.0;
        double density = 1.0;
        double poisson = 0.0;
        (void)readValue(*material, MaterialFamily::Elasticity, elasticity);
        (void)readValue(*material, MaterialFamily::Density, density);
        (void)readValue(*material, MaterialFamily::Poisson, poisson);
        // Both limits are excluded: 0.3 passes, while 0.5 and -1.0 are reported. NaN fails both
        // comparisons and is reported too.
        const bool poissonInRange = poisson > LowestPoissonRatio && poisson < HighestPoissonRatio;
        if (!isPositive(elasticity) || !isPositive(density) || !poissonInRange) {
            scope.report(offense::MaterialValueInvalid, *part);
        }
    }
}

MissingSectionAssignmentCheck::MissingSectionAssignmentCheck()
    : ReadinessCheck("MissingSectionAssignmentCheck", {offense::SectionMissing}) {}

void MissingSectionAssignmentCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        // Only parts with a two-dimensional mesh need a section; a part with just solid or beam
        // meshes is passed over.
        if (hasMeshOfDimension(*part, ShellDimension) && attributionOf(*part).section.isNull()) {
            scope.report(offense::SectionMissing, *part);
        }
    }
}

MissingSectionRequirementCheck::MissingSectionRequirementCheck()
    : ReadinessCheck("MissingSectionRequirementCheck", {offense::SectionIncomplete}) {}

void MissingSectionRequirementCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        const auto section = sectionOf(*part);
        // Thickness may come from a constant or from a region, and either one is enough. A part
        // without a section is not reported here, as MissingSectionAssignmentCheck looks for that.
        if (section && !section->hasConstantThickness() && section->getThicknessRegion().isNull()) {
            scope.report(offense::SectionIncomplete, *part);
        }
    }
}

InvalidSectionPropertyValueCheck::InvalidSectionPropertyValueCheck()
    : ReadinessCheck("InvalidSectionPropertyValueCheck", {offense::SectionValueInvalid}) {}

void InvalidSectionPropertyValueCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        const auto section = sectionOf(*part);
        // The thickness is read only when the section says it is constant. A constant of 0.0 is
        // reported, whereas a section with a thickness region is not judged by value.
        if (section && section->hasConstantThickness() && !isPositive(section->getThickness().value)) {
            scope.report(offense::SectionValueInvalid, *part);
        }
    }
}

MissingSpanCheck::MissingSpanCheck()
    : ReadinessCheck("MissingSpanCheck", {offense::SpanMissing, offense::SpanEmpty}) {}

// Works in two passes with different subjects: first parts with a beam mesh that hold no span,
// then the spans themselves. An empty span still counts as held, so its part is not reported as
// missing one, but the span is reported as empty.
void MissingSpanCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        if (hasMeshOfDimension(*part, BeamDimension) && !holdsSpan(*part)) {
            scope.report(offense::SpanMissing, *part);
        }
    }
    for (ModelObject* span : scope.objectsOfClass(objectclass::BeamSpan)) {
        const auto typed = pointerTo<Zyn::EOM::IEOMBeamSpanInterface>(span);
        if (typed && typed->getSweptBody().isNull()) {
            scope.report(offense::SpanEmpty, *span);
        }
    }
}

IncompatibleSpanCheck::IncompatibleSpanCheck()
    : ReadinessCheck("IncompatibleSpanCheck", {offense::SpanIncompatible}) {}

void IncompatibleSpanCheck::examine(CheckScope& scope) {
    for (ModelObject* span : scope.objectsOfClass(objectclass::BeamSpan)) {
        // The state is asked of the span's entity, not of the model object. A span without an
        // entity, or whose entity lacks the interface, is passed over.
        ModelObject* entity = entityOf(*span);
        const auto typed =
            entity == nullptr
                ? Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>()
                : pointerTo<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>(entity);
        if (typed && !typed->getSpanState()) {
            scope.report(offense::SpanIncompatible, *span);
        }
    }
}

}  // namespace host
