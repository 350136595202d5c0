#pragma once
// The keys of the force/moment tool: its entity types and classes, its manipulator's and preview's
// pieces, its panel's values and its commands.

#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/tools.h"

namespace host::entitytype {
// The pickable parts of the arrow manipulator: its body, the tail the user turns it by, the arc and
// the component arrows of its dimensions, and its axis triad.
inline constexpr const char16_t* FMManipulatorArc = u"Modeling.FMManipulator.Arc";
inline constexpr const char16_t* FMManipulatorArrowTail = u"Modeling.FMManipulator.ArrowTail";
inline constexpr const char16_t* FMManipulatorCompArrow = u"Modeling.FMManipulator.CompArrow";
inline constexpr const char16_t* FMManipulatorRep = u"Modeling.FMManipulator.Rep";
inline constexpr const char16_t* FMManipulatorXYZAxis = u"Modeling.FMManipulator.XYZAxis";
inline constexpr const char16_t* ModelLoadEventForceMoment =
    u"Simulation.Modeling.ModelLoadEvent.ForceMoment";
inline constexpr const char16_t* PreviewGraphForce = u"Simulation.Modeling.Preview.Graph.Force";
inline constexpr const char16_t* PreviewGraphForceMomentAxis =
    u"Simulation.Modeling.Preview.Graph.ForceMoment.Axis";
inline constexpr const char16_t* PreviewGraphMoment = u"Simulation.Modeling.Preview.Graph.Moment";
inline constexpr const char16_t* PreviewGraphOther = u"Simulation.Modeling.Preview.Graph.Other";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* DynamicForceMoment = u"Load::DynamicForceMoment";

// How one component of a dynamic force/moment depends on frequency.
inline constexpr const char16_t* DynamicLoadFrequencyDependence2 = u"Load::DynamicLoadFrequencyDependence2";
// A dynamic load's history over time, made of its frequency dependence.
inline constexpr const char16_t* DynamicLoadTimeHistory = u"Load::DynamicLoadTimeHistory";
inline constexpr const char16_t* ForceMoment = u"Load::ForceMoment";
}  // namespace host::objectclass

namespace host::commandname {
// The force/moment tool, the host's creation command its Apply runs, and its definition list.
inline constexpr const char* InitForceMomentCmd = "InitForceMomentCmd";
inline constexpr const char* ForceMomentGestureCmd = "ForceMomentGestureCmd";
inline constexpr const char* CreateForceMomentCmd = "CreateForceMomentCmd";
inline constexpr const char* CreateLoadDefinitionCmd = "CreateLoadDefinitionCmd";
inline constexpr const char* RemoveLoadDefinitionCmd = "RemoveLoadDefinitionCmd";
inline constexpr const char* CloneLoadDefinitionCmd = "CloneLoadDefinitionCmd";
}  // namespace host::commandname

// The force/moment panel ("ForceMomentGestureCmd"): the keys under which its parameter service
// announces each value. The component keys are those of the load definitions.
namespace host::panelkey::forcemoment {
inline constexpr const char* Panel = commandname::ForceMomentGestureCmd;

// The text key of the first name in the list of reference constraints, which chooses none.
inline constexpr const char* NoReferenceConstraint = "Reference_Constraint_None";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Approach = "ApproachIndex";
inline constexpr const char* DistributionTypeEnable = stagebutton::IsDistributionTypeEnable;
inline constexpr const char* RigidDistribution = constraint::RigidDistribution;
inline constexpr const char* Alpha = "FMAlpha";
inline constexpr const char* Beta = "FMBeta";
inline constexpr const char* Gamma = "FMGamma";
inline constexpr const char* ConstraintReferences = "ConstraintReferences";
inline constexpr const char* SelectedConstraintReference = "SelectedConstraintReference";
inline constexpr const char* RemedyConstraint = "RemedyConstraint";
inline constexpr const char* CoordValue = constraint::CoordValue;
inline constexpr const char* TitleName = stagebutton::TitleName;
inline constexpr const char* LoadDefinitions = "LoadDefinitions";
inline constexpr const char* SelectLoadDefinition = "SelectLoadDefinition";
inline constexpr const char* DefinitionName = "DefinitionName";
inline constexpr const char* DefinitionDescription = "DefinitionDescription";
inline constexpr const char* CurrentDefinitionType = "CurrentDefinitionType";
inline constexpr const char* DefinitionType = "DefinitionType";
inline constexpr const char* DefinitionMode = "DefinitionMode";
inline constexpr const char* LoadingApproach = "LoadingApproach";
inline constexpr const char* ForceMagnitude = "ForceMagnitude";
inline constexpr const char* MomentMagnitude = "MomentMagnitude";
inline constexpr const char* FX = definitionkey::FX;
inline constexpr const char* FY = definitionkey::FY;
inline constexpr const char* FZ = definitionkey::FZ;
inline constexpr const char* MX = definitionkey::MX;
inline constexpr const char* MY = definitionkey::MY;
inline constexpr const char* MZ = definitionkey::MZ;
inline constexpr const char* FAlpha = definitionkey::FAlpha;
inline constexpr const char* FBeta = definitionkey::FBeta;
inline constexpr const char* FGamma = definitionkey::FGamma;
inline constexpr const char* MAlpha = definitionkey::MAlpha;
inline constexpr const char* MBeta = definitionkey::MBeta;
inline constexpr const char* MGamma = definitionkey::MGamma;
inline constexpr const char* DFX = definitionkey::DFX;
inline constexpr const char* DFY = definitionkey::DFY;
inline constexpr const char* DFZ = definitionkey::DFZ;
inline constexpr const char* DMX = definitionkey::DMX;
inline constexpr const char* DMY = definitionkey::DMY;
inline constexpr const char* DMZ = definitionkey::DMZ;
inline constexpr const char* StaticForceCheck = "StaticForceCheck";
inline constexpr const char* StaticForceEnable = "StaticForceEnable";
inline constexpr const char* StaticMomentCheck = "StaticMomentCheck";
inline constexpr const char* StaticMomentEnable = "StaticMomentEnable";
inline constexpr const char* DForceCheck = "DForceCheck";
inline constexpr const char* DForceEnable = "DForceEnable";
inline constexpr const char* DMomentCheck = "DMomentCheck";
inline constexpr const char* DMomentEnable = "DMomentEnable";

// The refresh of all values announces the dynamic moment switch under this spelling.
inline constexpr const char* DMomentEnableRefresh = "DMomnetEnable";
inline constexpr const char* ActiveDefinitionViewModel = "ActiveDefinitionViewModel";
inline constexpr const char* Stages = stagebutton::Stages;
inline constexpr const char* OrientationEnable = stagebutton::OrientationEnable;
inline constexpr const char* IsStatic = "IsStatic";
inline constexpr const char* IsDynamic = "IsDynamic";
inline constexpr const char* Initialize = "Initialize";

// The stage buttons' and Apply's state, which the panel reads from the tool.
inline constexpr const char* Stage = stagebutton::Stage;
inline constexpr const char* IsPopulated = stagebutton::IsPopulated;
inline constexpr const char* IsActive = stagebutton::IsActive;
inline constexpr const char* IsEnabled = stagebutton::IsEnabled;
inline constexpr const char* TipColor = stagebutton::TipColor;
inline constexpr const char* IsApplyEnable = stagebutton::IsApplyEnable;
}  // namespace host::panelkey::forcemoment
