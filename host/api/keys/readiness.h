#pragma once
// The names the analysis-readiness checks share with the host: the command name the checks are
// filed under, the change keys of entity change entries (the first parameter's name) that ask
// for checks again, and the part's association manager with the tag that marks it. The change keys of the
// inertia relief and of the damping commands are those of their features' key headers.

namespace host::commandname {
inline constexpr const char* AnalysisReadinessCheck = "AnalysisReadinessCheck";
}  // namespace host::commandname

namespace host::changekey {
inline constexpr const char* MeshBodyReparent = "meshBodyReparent";
inline constexpr const char* ScenarioChange = "ScenarioChange";
inline constexpr const char* ScenarioLoadChange = "ScenarioLoadChange";
inline constexpr const char* ScenarioEventChange = "ScenarioEventChange";
inline constexpr const char* SetScenarioStep = "SetScenarioStep";
inline constexpr const char* AddFrequencySelectionMethod = "AddFrequencySelectionMethod";
inline constexpr const char* EditFrequencySelectionMethod = "EditFrequencySelectionMethod";
inline constexpr const char* DeleteFrequencySelectionMethod = "DeleteFrequencySelectionMethod";
inline constexpr const char* SetSystemDampingTable = "SetSystemDampingTable";
inline constexpr const char* ModifyDamplingTable = "ModifyDamplingTable";
inline constexpr const char* SetGlobalStructuralDamping = "setGlobalStructuralDamping";
inline constexpr const char* ModifyGlobalStructuralDampling = "ModifyGlobalStructuralDampling";
inline constexpr const char* ScenarioConstraintChange = "ScenarioConstraintChange";
inline constexpr const char* ApplyRegionEdit = "ObjEdit.APPLY.Region";
inline constexpr const char* GlueChange = "GlueChange";
inline constexpr const char* GlueAdded = "GlueAdded";
inline constexpr const char* Representations = "Reps";
inline constexpr const char* DelayCheck = "DelayCheck";
// The parameter that names a changed association on its part's association manager.
inline constexpr const char* AssociationChanged = "Association";
}  // namespace host::changekey

// A part's association manager: a placeholder object the part owns, tagged as its manager, on
// which the changes of the part's associations are recorded.
namespace host::objectclass {
inline constexpr const char16_t* PlaceHolder = u"EOM_Internal::PlaceHolder";
}  // namespace host::objectclass

namespace host::tagkey {
inline constexpr const char* PartAssociationManager = "isPartAssocationMgr";
}  // namespace host::tagkey
