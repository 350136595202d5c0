#pragma once
// The keys of the displacement constraints: their entity types and classes, the fixed
// components a constraint event holds, the constraint panel's values and the commands.

#include "host/api/keys/coordinates.h"

namespace host::entitytype {
inline constexpr const char16_t* CFApply = u"Simulation.Modeling.CFApply";
inline constexpr const char16_t* ConstraintApplyGroup = u"Simulation.Modeling.ConstraintApplyGroup";
inline constexpr const char16_t* ConstraintGroup = u"Simulation.Modeling.ConstraintGroup";
inline constexpr const char16_t* DisplacementConstraint = u"Simulation.Modeling.DisplacementConstraint";
inline constexpr const char16_t* DisplacementConstraintAxial =
    u"Simulation.Modeling.DisplacementConstraint.Axial";
inline constexpr const char16_t* DisplacementConstraintClamped =
    u"Simulation.Modeling.DisplacementConstraint.Clamped";
inline constexpr const char16_t* DisplacementConstraintCylindrical =
    u"Simulation.Modeling.DisplacementConstraint.Cylindrical";
inline constexpr const char16_t* DisplacementConstraintGeneral =
    u"Simulation.Modeling.DisplacementConstraint.General";
inline constexpr const char16_t* DisplacementConstraintPinned =
    u"Simulation.Modeling.DisplacementConstraint.Pinned";
inline constexpr const char16_t* DisplacementConstraintSymmetry =
    u"Simulation.Modeling.DisplacementConstraint.Symmetry";
inline constexpr const char16_t* FCApply = u"Simulation.Modeling.FCApply";
inline constexpr const char16_t* FixedConstraint = u"Simulation.Modeling.FixedConstraint";
inline constexpr const char16_t* ModelConstraintEvent = u"Simulation.Modeling.ModelConstraintEvent";

// The pieces of a constraint's preview that show its fixed components, sized by the highlight.
inline constexpr const char16_t* PreviewGraphConstraintComponents =
    u"Modeling.Preview.Graph.Constraint.Components";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* ApplyAppRegConstraint = u"StudyManager::ApplyAppRegConstraint";
inline constexpr const char16_t* FixedConstraint = u"Constraint::FixedConstraint";
inline constexpr const char16_t* ModelConstraintEvent = u"StudyManager::ModelConstraintEvent";
}  // namespace host::objectclass

namespace host::commandname {
// The displacement-constraint tool: it is filed under the creation command's first name, and its
// Apply runs the host's command of the second.
inline constexpr const char* InitDisplacementConstraintCmd = "InitDisplacementConstraintCmd";
inline constexpr const char* DisplacementConstraintGestureCmd = "DisplacementConstraintGestureCmd";
inline constexpr const char* CreateDisplacementConstraintCmd = "CreateDisplacementConstraintCmd";
inline constexpr const char* CreateDisplacementConstraintCmd2 = "CreateDisplacementConstraintCmd2";
inline constexpr const char* InitEditDisplacementConstraintCmd = "InitEditDisplacementConstraintCmd";
inline constexpr const char* EditDisplacementConstraintGestureCmd = "EditDisplacementConstraintGestureCmd";
inline constexpr const char* SetConstraint = "SetConstraint";
inline constexpr const char* SetModelConstraintToScenario = "SetModelConstraintToScenario";
inline constexpr const char* SetSeqScenarioModelConstraint = "SetSeqScenarioModelConstraint";
inline constexpr const char* AssociateLoadConstraintSequence = "AssociateLoadConstraintSequence";
}  // namespace host::commandname

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
// The degrees of freedom a model constraint event holds: the component code of its fixed
// constraint, one digit from 1 to 6 for each held translation X, Y, Z and rotation X, Y, Z.
inline constexpr const char* Components = "components";
}  // namespace host::propertykey

// The displacement-constraint panel ("DisplacementConstraintGestureCmd"): the keys under which its
// data service keeps and announces each value.
namespace host::panelkey::constraint {
inline constexpr const char* Panel = commandname::DisplacementConstraintGestureCmd;
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Kind = "ActiveConstraintViewModel";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* Approach = "Approach";
inline constexpr const char* RigidDistribution = "IsRigidDistribution";
inline constexpr const char* Alpha = coordinatesystem::Alpha;
inline constexpr const char* Beta = coordinatesystem::Beta;
inline constexpr const char* Gamma = coordinatesystem::Gamma;

// The six degree-of-freedom switches, TransX to RotatZ.
inline constexpr const char* Dofs[] = {"TransX", "TransY", "TransZ", "RotatX", "RotatY", "RotatZ"};
inline constexpr const char* CoordValue = "CoordValue";
}  // namespace host::panelkey::constraint
