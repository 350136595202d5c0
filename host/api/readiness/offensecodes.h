#pragma once
// The offense codes of the analysis-readiness report. A code names one kind of finding (0 to 48);
// the codes 50 to 55 name the title groups the report shows its findings under, and 57 the group of
// every check that belongs to a title group, which a change asks for when the whole context must be
// examined again. Codes 9, 11 and 13 are recorded by the change rules but no check reports them.

#include <cstdint>

namespace host::offense {

// Meshes.
inline constexpr std::int32_t MeshMissing = 0;
inline constexpr std::int32_t GeometryUnmeshed = 1;
inline constexpr std::int32_t ObjectEmpty = 2;
inline constexpr std::int32_t ElementFolded = 3;
inline constexpr std::int32_t ElementDistorted = 4;
// Materials, sections and beam spans.
inline constexpr std::int32_t MaterialMissing = 5;
inline constexpr std::int32_t MaterialIncomplete = 6;
inline constexpr std::int32_t MaterialValueInvalid = 7;
inline constexpr std::int32_t SectionMissing = 8;
inline constexpr std::int32_t LineSectionMissing = 9;
inline constexpr std::int32_t SectionIncomplete = 10;
inline constexpr std::int32_t LineSectionIncomplete = 11;
inline constexpr std::int32_t SectionValueInvalid = 12;
inline constexpr std::int32_t LineSectionValueInvalid = 13;
inline constexpr std::int32_t SpanMissing = 14;
inline constexpr std::int32_t SpanEmpty = 15;
inline constexpr std::int32_t SpanIncompatible = 16;
// Damping of the model.
inline constexpr std::int32_t DampingInvalid = 17;
// Point masses and composites.
inline constexpr std::int32_t PointMassUnattached = 18;
inline constexpr std::int32_t PointMassDefinitionInvalid = 19;
inline constexpr std::int32_t PointMassDistributionInvalid = 20;
inline constexpr std::int32_t PanelInvalid = 21;
inline constexpr std::int32_t PlyInvalid = 22;
inline constexpr std::int32_t PlySuspect = 23;
// Loads and constraints.
inline constexpr std::int32_t ConstraintsMissing = 24;
inline constexpr std::int32_t LoadsMissing = 25;
inline constexpr std::int32_t LoadOnUnmeshedGeometry = 26;
inline constexpr std::int32_t ConstraintOnUnmeshedGeometry = 27;
inline constexpr std::int32_t RemoteLoadUnattached = 28;
inline constexpr std::int32_t RemoteConstraintUnattached = 29;
inline constexpr std::int32_t LoadDistributionInvalid = 30;
inline constexpr std::int32_t ConstraintDistributionInvalid = 31;
inline constexpr std::int32_t ConstraintReferenceSuspect = 32;
inline constexpr std::int32_t LoadDefinitionMissing = 33;
inline constexpr std::int32_t LoadDefinitionUnused = 34;
inline constexpr std::int32_t ConstraintDefinitionSuspect = 35;
inline constexpr std::int32_t ConditionsConflicting = 36;
// Connectors, glue and ties.
inline constexpr std::int32_t ConnectionDefinitionInvalid = 37;
inline constexpr std::int32_t ConnectorUnattached = 38;
inline constexpr std::int32_t ConnectionDistributionInvalid = 39;
inline constexpr std::int32_t GluePatchEmpty = 40;
// Scenarios and their settings.
inline constexpr std::int32_t PreStiffeningMissing = 41;
inline constexpr std::int32_t NodeTieBroken = 42;
inline constexpr std::int32_t NodeTieReferenceBroken = 43;
inline constexpr std::int32_t SimParamMissing = 44;
inline constexpr std::int32_t FreqSelectionMissing = 45;
inline constexpr std::int32_t DampingMissing = 48;

// Title groups of the report.
inline constexpr std::int32_t MeshGroup = 50;
inline constexpr std::int32_t PropertyGroup = 51;
inline constexpr std::int32_t MassAndCompositeGroup = 52;
inline constexpr std::int32_t LoadConstraintGroup = 53;
inline constexpr std::int32_t ConnectionGroup = 54;
inline constexpr std::int32_t AnalysisGroup = 55;
inline constexpr std::int32_t FirstTitleGroup = MeshGroup;
inline constexpr std::int32_t LastTitleGroup = AnalysisGroup;

// Every check of the title groups: the whole context examined again.
inline constexpr std::int32_t DelayedChecks = 57;

}  // namespace host::offense
