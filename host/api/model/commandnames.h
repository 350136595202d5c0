#pragma once
// The names of the named commands, spelled once for both sides: the host's command table and the
// plug-in's registry table file their rows under these constants, and every caller that runs a
// command or asks the registry for the tool behind one uses them. A constant is the command's own
// name as the host and the application know it. A tool whose panel is named after its command
// (`ToolDriver` types into the presentation model of that name) takes the panel's name from here
// too.

#include <array>

namespace host::commandname {

// The base plug-in's deletion of entities, which hands each type with a delete handler to it.
inline constexpr const char* DeleteEntities = "DeleteEntities";

// The entity creators (run without a plug-in id), which reach the tools that make their entities.
inline constexpr const char* CreateGravityLoad = "CreateGravityLoad";
inline constexpr const char* CreatePressureLoad = "CreatePressureLoad";
inline constexpr const char* CreatePointMassAndInertia2 = "CreatePointMassAndInertia2";

// The gravity, pressure and variable-pressure tools.
inline constexpr const char* GravityLoadCommand = "GravityLoadCommand";
inline constexpr const char* PressureLoadCommand = "PressureLoadCommand";
inline constexpr const char* PressureLoadEditGesture = "PressureLoadEditGesture";
inline constexpr const char* InitVariablePressureLoadCmd = "InitVariablePressureLoadCmd";
inline constexpr const char* VariablePressureLoadEditGesture = "VariablePressureLoadEditGesture";

// The force/moment tool, the host's creation command its Apply runs, and its definition list.
inline constexpr const char* InitForceMomentCmd = "InitForceMomentCmd";
inline constexpr const char* ForceMomentGestureCmd = "ForceMomentGestureCmd";
inline constexpr const char* CreateForceMomentCmd = "CreateForceMomentCmd";
inline constexpr const char* CreateLoadDefinitionCmd = "CreateLoadDefinitionCmd";
inline constexpr const char* RemoveLoadDefinitionCmd = "RemoveLoadDefinitionCmd";
inline constexpr const char* CloneLoadDefinitionCmd = "CloneLoadDefinitionCmd";

// The coordinate-system tool, the host's commands its Apply runs, and the orientation service.
inline constexpr const char* InitCoordinateSystem = "InitCoordinateSystem";
inline constexpr const char* CoordinateSystemGesture = "CoordinateSystemGesture";
inline constexpr const char* CreateCoordinateSystem = "CreateCoordinateSystem";
inline constexpr const char* EditCoordinateSystem = "EditCoordinateSystem";
inline constexpr const char* ObjectOrientationCmd = "ObjectOrientationCmd";

// The displacement-constraint tool: it is filed under the creation command's first name, and its
// Apply runs the host's command of the second.
inline constexpr const char* InitDisplacementConstraintCmd = "InitDisplacementConstraintCmd";
inline constexpr const char* DisplacementConstraintGestureCmd = "DisplacementConstraintGestureCmd";
inline constexpr const char* CreateDisplacementConstraintCmd = "CreateDisplacementConstraintCmd";
inline constexpr const char* CreateDisplacementConstraintCmd2 = "CreateDisplacementConstraintCmd2";
inline constexpr const char* InitEditDisplacementConstraintCmd = "InitEditDisplacementConstraintCmd";
inline constexpr const char* EditDisplacementConstraintGestureCmd = "EditDisplacementConstraintGestureCmd";

// The enforced-motion tool, the host's creation command its Apply runs, and its definition list.
inline constexpr const char* InitEnforcedMotionCmd = "InitEnforcedMotionCmd";
inline constexpr const char* EnforcedMotionGestureCmd = "EnforcedMotionGestureCmd";
inline constexpr const char* CreateEnforcedMotionCmd = "CreateEnforcedMotionCmd";
inline constexpr const char* InitEditEnforcedMotionCmd = "InitEditEnforcedMotionCmd";
inline constexpr const char* EditEnforcedMotionGestureCmd = "EditEnforcedMotionGestureCmd";
inline constexpr const char* CreateEnforcedMotionDefinitionCmd = "CreateEnforcedMotionDefinitionCmd";
inline constexpr const char* RemoveEnforcedMotionDefinitionCmd = "RemoveEnforcedMotionDefinitionCmd";
inline constexpr const char* CloneEnforcedMotionDefinitionCmd = "CloneEnforcedMotionDefinitionCmd";

// The connection tool (filed under the creation command's first name, its Apply runs the second)
// and the assembly representations.
inline constexpr const char* InitConnectionCmd = "InitConnectionCmd";
inline constexpr const char* ConnectionGestureCmd = "ConnectionGestureCmd";
inline constexpr const char* CreateConnectionCmd = "CreateConnectionCmd";
inline constexpr const char* CreateConnectionCmd2 = "CreateConnectionCmd2";
inline constexpr const char* InitEditConnectionCmd = "InitEditConnectionCmd";
inline constexpr const char* EditConnGestureCmd = "EditConnGestureCmd";
inline constexpr const char* AddAsmRep = "AddAsmRep";
inline constexpr const char* AddAsmRepWithTie = "AddAsmRepWithTie";

// The property and beam assignment tools, the commands their Apply sends, and the host's material
// commands.
inline constexpr const char* AssignPropertyCmd = "AssignPropertyCmd";
inline constexpr const char* AssignProperty = "AssignProperty";
inline constexpr const char* EditProperty = "EditProperty";
inline constexpr const char* ShowMeshFace = "ShowMeshFace";
inline constexpr const char* CreateMaterialCmd = "CreateMaterialCmd";
inline constexpr const char* CreateMaterial = "CreateMaterial";
inline constexpr const char* CloneMaterial = "CloneMaterial";
inline constexpr const char* RemoveMaterial = "RemoveMaterial";
inline constexpr const char* AssignBeamCmd = "AssignBeamCmd";
inline constexpr const char* AssignBeam = "AssignBeam";
inline constexpr const char* EditBeamAssignmentsCmd = "EditBeamAssignmentsCmd";
inline constexpr const char* UnassignBeam = "UnassignBeam";

// The display menu's commands, one for each category in the menu's order, and the plug-in's
// object that keeps the menu in step with what is shown.
inline constexpr const char* ShowInteraction = "ShowInteraction";
inline constexpr const char* Show2DBeamSpan = "Show2DBeamSpan";
inline constexpr const char* Show3DBeamSpan = "Show3DBeamSpan";
inline constexpr const char* ShowConnection = "ShowConnection";
inline constexpr const char* ShowLBC = "ShowLBC";
inline constexpr const char* ShowSensors = "ShowSensors";
inline constexpr const char* ShowCoordinateSystem = "ShowCoordinateSystem";
inline constexpr const char* ShowJoint = "ShowJoint";
inline constexpr std::array<const char*, 8> ShowCategoryCommands{
    ShowInteraction, Show2DBeamSpan, Show3DBeamSpan,       ShowConnection,
    ShowLBC,         ShowSensors,    ShowCoordinateSystem, ShowJoint};
inline constexpr const char* ODMVisibilityControlCmd = "ODMVisibilityControlCmd";

// Studies and scenarios, their loads and constraints, sequential scenarios and their settings.
inline constexpr const char* CreateStudy = "CreateStudy";
inline constexpr const char* CreateBucklingScenario = "CreateBucklingScenario";
inline constexpr const char* CreateLinearStaticScenario = "CreateLinearStaticScenario";
inline constexpr const char* CreateModesScenario = "CreateModesScenario";
inline constexpr const char* SetModelRep = "SetModelRep";
inline constexpr const char* SetLoad = "SetLoad";
inline constexpr const char* SetConstraint = "SetConstraint";
inline constexpr const char* SetModelLoadToScenario = "SetModelLoadToScenario";
inline constexpr const char* SetModelConstraintToScenario = "SetModelConstraintToScenario";
inline constexpr const char* CopyEventForScenario = "CopyEventForScenario";
inline constexpr const char* CreateSequentialScenarios = "CreateSequentialScenarios";
inline constexpr const char* RunSeqScenario = "RunSeqScenario";
inline constexpr const char* SetSeqScenarioModelLoad = "SetSeqScenarioModelLoad";
inline constexpr const char* SetSeqScenarioModelConstraint = "SetSeqScenarioModelConstraint";
inline constexpr const char* AssociateLoadConstraintSequence = "AssociateLoadConstraintSequence";
inline constexpr const char* ShowExportScenarioSettings = "ShowExportScenarioSettings";
inline constexpr const char* SimSettingsBizLogic = "SimSettings_BizLogic";
inline constexpr const char* EditFreqRespSimSetting = "EditFreqRespSimSetting";

// The host's commands that make, change, remove and switch the frequency methods of a
// frequency-response step's settings, as the settings panel's service runs them.
inline constexpr const char* CreateDiscreteMethod = "CreateDiscreteMethod";
inline constexpr const char* CreateIncrementMethod = "CreateIncrementMethod";
inline constexpr const char* CreateModalIncrementMethod = "CreateModalIncrementMethod";
inline constexpr const char* CreateModalSpreadMethod = "CreateModalSpreadMethod";
inline constexpr const char* CreateModalFractionMethod = "CreateModalFractionMethod";
inline constexpr const char* CreateLoadPeakMethod = "CreateLoadPeakMethod";
inline constexpr const char* EditDiscreteMethod = "EditDiscreteMethod";
inline constexpr const char* EditIncrementMethod = "EditIncrementMethod";
inline constexpr const char* EditModalIncrementMethod = "EditModalIncrementMethod";
inline constexpr const char* EditModalSpreadMethod = "EditModalSpreadMethod";
inline constexpr const char* EditModalFractionMethod = "EditModalFractionMethod";
inline constexpr const char* EditLoadPeakMethod = "EditLoadPeakMethod";
inline constexpr const char* DeleteFrequencyMethod = "DeleteFrequencyMethod";
inline constexpr const char* SetFrequencyMethodActive = "SetFrequencyMethodActive";

// The commands of the tools still to come that the landed code already names: the creators and
// editors the registry maps to the name a tool is filed under, the panels the orientation panel
// pushes its angles to, the joint tool the orientation asks, and the beam shapes' panel data.
inline constexpr const char* CreatePointMassAndInertia = "CreatePointMassAndInertia";
inline constexpr const char* PointSensorCreateCmd2 = "PointSensorCreateCmd2";
inline constexpr const char* CreatePointSensor = "CreatePointSensor";
inline constexpr const char* ModifyPointSensor = "ModifyPointSensor";
inline constexpr const char* PointSensorCommand = "PointSensorCommand";
inline constexpr const char* XSensorCommand = "XSensorCommand";
inline constexpr const char* EditDiscreteTie = "EditDiscreteTie";
inline constexpr const char* CreateDiscreteTie = "CreateDiscreteTie";
inline constexpr const char* CreateGlueEx = "CreateGlueEx";
inline constexpr const char* CreateGlueGestureCmd = "CreateGlueGestureCmd";
inline constexpr const char* EditCompositePly = "EditCompositePly";
inline constexpr const char* CreateCompositePly = "CreateCompositePly";
inline constexpr const char* CreateJointCmd = "CreateJointCmd";
inline constexpr const char* CreateBeamShape = "CreateBeamShape";

// The shell sections' commands.
inline constexpr const char* CreateShellSectionCmd = "CreateShellSectionCmd";
inline constexpr const char* CreateShellSection = "CreateShellSection";
inline constexpr const char* RemoveShellSection = "RemoveShellSection";
inline constexpr const char* CloneShellSection = "CloneShellSection";
// The geometry plug-in's command that turns edges or faces the other way.
inline constexpr const char* FlipTopologyDirectionCommand = "FlipTopologyDirectionCommand";

}  // namespace host::commandname
