#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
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
    const auto persistent = softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(intake.changed);
    if (persistent.isNull()) {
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
        recordContinuousMeshes(intake.order, intake.context, *persistent);
    }
}

}  // namespace drovek::vorla::plugin::modeling
