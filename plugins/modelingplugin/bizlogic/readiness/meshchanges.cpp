#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/mesh/mesh.h"
#include "host/api/readiness/offensecodes.h"
#include "plugins/modelingplugin/bizlogic/readiness/changerules.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;

// What a mesh change record says changed, and how.
constexpr std::int32_t ElementsChanged = 1;
constexpr std::int32_t NodesChanged = 2;
constexpr std::int32_t ShapeChanged = 1;
constexpr std::int32_t IdsChanged = 2;

constexpr std::int32_t LineDimension = 1;
constexpr std::int32_t SurfaceDimension = 2;
constexpr std::int32_t SolidDimension = 3;

void recordShapeChange(const ChangeIntake& intake, Zyn::EOM::IEOMMeshBodyInterface& body) {
    const host::MeshPtr mesh = body.getMesh();
    if (!mesh || mesh->elementCount() == 0) {
        record(
            intake.order, intake.context,
            {offense::SectionMissing, offense::LineSectionMissing, offense::SectionIncomplete,
             offense::LineSectionIncomplete, offense::SectionValueInvalid, offense::LineSectionValueInvalid,
             offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
        return;
    }
    const int dimension = mesh->dimension();
    if (dimension == LineDimension) {
        record(intake.order, intake.context,
               {offense::LineSectionMissing, offense::LineSectionIncomplete, offense::LineSectionValueInvalid,
                offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
    } else if (dimension == SurfaceDimension) {
        record(
            intake.order, intake.context,
            {offense::SectionMissing, offense::LineSectionMissing, offense::SectionIncomplete,
             offense::LineSectionIncomplete, offense::SectionValueInvalid, offense::LineSectionValueInvalid});
    } else if (dimension == SolidDimension) {
        record(
            intake.order, intake.context,
            {offense::LineSectionMissing, offense::LineSectionIncomplete, offense::LineSectionValueInvalid});
    }
}

}  // namespace

void applyMeshChange(const ChangeIntake& intake, Zyn::EOM::IMeshChangeEntryInterface& entry) {
    const auto records = entry.getRecords();
    const auto body = softCast<Zyn::EOM::IEOMMeshBodyInterface>(intake.changed);
    const ReadinessObjectPointer part =
        body ? partOfOwner(intake.changed->getOwner()) : ReadinessObjectPointer();
    if (records.empty() || part.isNull()) {
        return;
    }
    recordMeshBody(intake.order, intake.changed, part, intake.context, MeshBodyChange::Change);
    if (softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(intake.changed).isNull()) {
        return;
    }
    const Zyn::EOM::MeshChangeRecord& first = records[0];
    if (first.what != ElementsChanged && first.what != NodesChanged) {
        return;
    }
    record(intake.order, part,
           {offense::ElementFolded, offense::ElementDistorted, offense::MaterialMissing,
            offense::MaterialIncomplete, offense::MaterialValueInvalid, offense::SpanMissing,
            offense::SpanEmpty, offense::SpanIncompatible});
    if (first.how == IdsChanged && !first.items.empty()) {
        record(
            intake.order, part,
            {offense::SectionMissing, offense::LineSectionMissing, offense::SectionIncomplete,
             offense::LineSectionIncomplete, offense::SectionValueInvalid, offense::LineSectionValueInvalid});
    } else if (first.how == ShapeChanged) {
        recordShapeChange(intake, *body);
    }
}

}  // namespace drovek::vorla::plugin::modeling
