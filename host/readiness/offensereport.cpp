#include "host/api/readiness/offensereport.h"

#include <algorithm>
#include <array>

#include "host/api/readiness/offensecodes.h"

namespace host {
namespace {

struct OffenseRow {
    std::int32_t code;
    std::int32_t group;
    const char* textKey;
};

// Every code the report knows, ascending, with its group and the key of its text.
constexpr std::array OffenseRows{
    OffenseRow{offense::MeshMissing, offense::MeshGroup, "AR_MESH_MISSING"},
    OffenseRow{offense::GeometryUnmeshed, offense::MeshGroup, "AR_GEOMETRY_UNMESHED"},
    OffenseRow{offense::ObjectEmpty, offense::MeshGroup, "AR_OBJECT_EMPTY"},
    OffenseRow{offense::ElementFolded, offense::MeshGroup, "AR_ELEMENT_FOLDED"},
    OffenseRow{offense::ElementDistorted, offense::MeshGroup, "AR_ELEMENT_DISTORTED"},
    OffenseRow{offense::MaterialMissing, offense::PropertyGroup, "AR_MATERIAL_MISSING"},
    OffenseRow{offense::MaterialIncomplete, offense::PropertyGroup, "AR_MATERIAL_INCOMPLETE"},
    OffenseRow{offense::MaterialValueInvalid, offense::PropertyGroup, "AR_MATERIAL_VALUE_INVALID"},
    OffenseRow{offense::SectionMissing, offense::PropertyGroup, "AR_SECTION_MISSING"},
    OffenseRow{offense::SectionIncomplete, offense::PropertyGroup, "AR_SECTION_INCOMPLETE"},
    OffenseRow{offense::SectionValueInvalid, offense::PropertyGroup, "AR_SECTION_VALUE_INVALID"},
    OffenseRow{offense::SpanMissing, offense::PropertyGroup, "AR_SPAN_MISSING"},
    OffenseRow{offense::SpanEmpty, offense::PropertyGroup, "AR_SPAN_EMPTY"},
    OffenseRow{offense::SpanIncompatible, offense::PropertyGroup, "AR_SPAN_INCOMPATIBLE"},
    OffenseRow{offense::DampingInvalid, offense::AnalysisGroup, "AR_DAMPING_INVALID"},
    OffenseRow{offense::PointMassUnattached, offense::MassAndCompositeGroup, "AR_POINTMASS_UNATTACHED"},
    OffenseRow{offense::PointMassDefinitionInvalid, offense::MassAndCompositeGroup,
               "AR_POINTMASS_DEFINITION_INVALID"},
    OffenseRow{offense::PointMassDistributionInvalid, offense::MassAndCompositeGroup,
               "AR_POINTMASS_DISTRIBUTION_INVALID"},
    OffenseRow{offense::PanelInvalid, offense::MassAndCompositeGroup, "AR_PANEL_INVALID"},
    OffenseRow{offense::PlyInvalid, offense::MassAndCompositeGroup, "AR_PLY_INVALID"},
    OffenseRow{offense::PlySuspect, offense::MassAndCompositeGroup, "AR_PLY_SUSPECT"},
    OffenseRow{offense::ConstraintsMissing, offense::LoadConstraintGroup, "AR_CONSTRAINTS_MISSING"},
    OffenseRow{offense::LoadsMissing, offense::LoadConstraintGroup, "AR_LOADS_MISSING"},
    OffenseRow{offense::LoadOnUnmeshedGeometry, offense::LoadConstraintGroup, "AR_LOAD_ON_UNMESHED_GEOMETRY"},
    OffenseRow{offense::ConstraintOnUnmeshedGeometry, offense::LoadConstraintGroup,
               "AR_CONSTRAINT_ON_UNMESHED_GEOMETRY"},
    OffenseRow{offense::RemoteLoadUnattached, offense::LoadConstraintGroup, "AR_REMOTE_LOAD_UNATTACHED"},
    OffenseRow{offense::RemoteConstraintUnattached, offense::LoadConstraintGroup,
               "AR_REMOTE_CONSTRAINT_UNATTACHED"},
    OffenseRow{offense::LoadDistributionInvalid, offense::LoadConstraintGroup,
               "AR_LOAD_DISTRIBUTION_INVALID"},
    OffenseRow{offense::ConstraintDistributionInvalid, offense::LoadConstraintGroup,
               "AR_CONSTRAINT_DISTRIBUTION_INVALID"},
    OffenseRow{offense::ConstraintReferenceSuspect, offense::LoadConstraintGroup,
               "AR_CONSTRAINT_REFERENCE_SUSPECT"},
    OffenseRow{offense::LoadDefinitionMissing, offense::LoadConstraintGroup, "AR_LOAD_DEFINITION_MISSING"},
    OffenseRow{offense::LoadDefinitionUnused, offense::LoadConstraintGroup, "AR_LOAD_DEFINITION_UNUSED"},
    OffenseRow{offense::ConstraintDefinitionSuspect, offense::LoadConstraintGroup,
               "AR_CONSTRAINT_DEFINITION_SUSPECT"},
    OffenseRow{offense::ConditionsConflicting, offense::LoadConstraintGroup, "AR_CONDITIONS_CONFLICTING"},
    OffenseRow{offense::ConnectionDefinitionInvalid, offense::ConnectionGroup,
               "AR_CONNECTION_DEFINITION_INVALID"},
    OffenseRow{offense::ConnectorUnattached, offense::ConnectionGroup, "AR_CONNECTOR_UNATTACHED"},
    OffenseRow{offense::ConnectionDistributionInvalid, offense::ConnectionGroup,
               "AR_CONNECTION_DISTRIBUTION_INVALID"},
    OffenseRow{offense::GluePatchEmpty, offense::ConnectionGroup, "AR_GLUE_PATCH_EMPTY"},
    OffenseRow{offense::PreStiffeningMissing, offense::AnalysisGroup, "AR_PRESTIFFENING_MISSING"},
    OffenseRow{offense::NodeTieBroken, offense::ConnectionGroup, "AR_NODE_TIE_BROKEN"},
    OffenseRow{offense::NodeTieReferenceBroken, offense::ConnectionGroup, "AR_NODE_TIE_REFERENCE_BROKEN"},
    OffenseRow{offense::SimParamMissing, offense::AnalysisGroup, "AR_SIM_PARAM_MISSING"},
    OffenseRow{offense::FreqSelectionMissing, offense::AnalysisGroup, "AR_FREQ_SELECTION_MISSING"},
    OffenseRow{offense::DampingMissing, offense::AnalysisGroup, "AR_DAMPING_MISSING"},
};

struct TitleRow {
    std::int32_t group;
    const char* titleKey;
};

constexpr std::array TitleRows{
    TitleRow{offense::MeshGroup, "AR_TITLE_MESH"},
    TitleRow{offense::PropertyGroup, "AR_TITLE_PROPERTIES"},
    TitleRow{offense::MassAndCompositeGroup, "AR_TITLE_MASSES_COMPOSITES"},
    TitleRow{offense::LoadConstraintGroup, "AR_TITLE_LOADS_CONSTRAINTS"},
    TitleRow{offense::ConnectionGroup, "AR_TITLE_CONNECTIONS"},
    TitleRow{offense::AnalysisGroup, "AR_TITLE_ANALYSIS"},
};

const OffenseRow* rowOf(std::int32_t code) {
    const auto* found = std::find_if(OffenseRows.begin(), OffenseRows.end(),
                                     [code](const OffenseRow& row) { return row.code == code; });
    return found == OffenseRows.end() ? nullptr : found;
}

}  // namespace

Zyn::ZynSequence<std::int32_t> OffenseReport::getTitles(std::int32_t group) {
    Zyn::ZynSequence<std::int32_t> codes;
    for (const OffenseRow& row : OffenseRows) {
        if (row.group == group) {
            codes.push_back(row.code);
        }
    }
    return codes;
}

std::int32_t OffenseReport::groupOf(std::int32_t code) {
    const OffenseRow* row = rowOf(code);
    return row == nullptr ? 0 : row->group;
}

const char* OffenseReport::textKeyOf(std::int32_t code) {
    const OffenseRow* row = rowOf(code);
    return row == nullptr ? "" : row->textKey;
}

const char* OffenseReport::titleKeyOf(std::int32_t group) {
    const auto* found = std::find_if(TitleRows.begin(), TitleRows.end(),
                                     [group](const TitleRow& row) { return row.group == group; });
    return found == TitleRows.end() ? "" : found->titleKey;
}

}  // namespace host
