#pragma once
// The value keys of the tool panels that both the host's panels and the tools read: a key is
// spelled here once, and the panel layouts and the tools use the constant.

#include <cstddef>

#include "host/api/model/commandnames.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"

namespace host::panelkey {

// A panel named after an entity type carries that type's key in narrow letters; the letters are
// taken from the one spelling in the type key table when the program is compiled.
constexpr std::size_t keyLength(const char16_t* key) {
    std::size_t length = 0;
    while (key[length] != u'\0') {
        ++length;
    }
    return length;
}

template <std::size_t Length>
struct NarrowKey {
    char text[Length + 1]{};
    constexpr explicit NarrowKey(const char16_t* key) {
        for (std::size_t i = 0; i < Length; ++i) {
            text[i] = static_cast<char>(key[i]);
        }
    }
};

// The gravity panel ("GravityLoadCommand").
namespace gravity {
inline constexpr const char* Panel = commandname::GravityLoadCommand;
inline constexpr const char* Name = "Gravity_Name_Value";
inline constexpr const char* Description = "Gravity_Description_Value";
inline constexpr const char* Constant = "Gravity_Constant";
inline constexpr const char* UnitMode = "Gravity_UnitValue";
inline constexpr const char* Magnitude = "Gravity_MagnitudeValue";
inline constexpr const char* Acceleration = "Gravity_AccelerationValue";
inline constexpr const char* Direction = "Gravity_DirectionValue";
inline constexpr const char* Vector = "Gravity_Vector";
}  // namespace gravity

// The pressure panel (named after the creation tool's command), its dimension box, and the edit
// panel of a pressure load (the presentation model named after `entitytype::ModelLoadEventPressure`).
namespace pressure {
inline constexpr const char* Panel = commandname::PressureLoadCommand;
inline constexpr const char* Name = "Modeling.PL.NameValue";
inline constexpr const char* Description = "Modeling.PL.DescValue";
inline constexpr const char* Magnitude = "Modeling.PL.MagValue";
inline constexpr const char* DimensionValue = "Modeling.PL.DimValue";
inline constexpr const char* DimensionBox = "Modeling.PL.DimensionBox";
inline constexpr NarrowKey<keyLength(entitytype::ModelLoadEventPressure)> EditPanelKey{
    entitytype::ModelLoadEventPressure};
inline constexpr const char* EditPanel = EditPanelKey.text;
inline constexpr const char* EditName = "name";
inline constexpr const char* EditMagnitude = "Modeling.Edit.PressureLoadApply.Magnitude";
inline constexpr const char* EditDescription = "Modeling.Edit.PressureLoadApply.Description";
}  // namespace pressure

// The coordinate-system panel ("InitCoordinateSystem").
namespace coordinatesystem {
inline constexpr const char* Panel = commandname::InitCoordinateSystem;
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Type = "Type";
inline constexpr const char* OrientationType = "OrientationType";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* Point = "PtCoordInput";
// The notices that pass between the panel and its tool when an angle is typed and when the panel
// applies.
inline constexpr const char* EulerAngle = "EulerAngle";
inline constexpr const char* Apply = "ApplyCommand";
}  // namespace coordinatesystem
// What a tool asks of the coordinate-input panel beside the view, after the tool's name and a
// dot: show it, hide it, switch it, or answer whether it is shown.
namespace coordinput {
inline constexpr const char* Show = "show";
inline constexpr const char* Hide = "hide";
inline constexpr const char* Switch = "switch";
inline constexpr const char* Visibility = "visibility";
}  // namespace coordinput

// The properties every tool panel's stage buttons and Apply button read from their tool or panel
// data, and the panel-wide switches the constraint and motion panels announce with them.
namespace stagebutton {
inline constexpr const char* Stages = "Stages";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* CurrentStage = "CurrentStage";
inline constexpr const char* IsPopulated = "IsPopulated";
inline constexpr const char* IsActive = "IsActive";
inline constexpr const char* IsEnabled = "IsEnabled";
inline constexpr const char* TipColor = "TipColor";
inline constexpr const char* IsApplyEnable = "IsApplyEnable";
inline constexpr const char* TitleName = "TitleName";
inline constexpr const char* IsDistributionTypeEnable = "IsDistributionTypeEnable";
inline constexpr const char* OrientationEnable = "OrientationEnable";
// What a staged panel announces of its buttons whenever its stage moves: the stage and each
// button's state, in the order the panel reads them.
inline constexpr const char* ButtonStates[] = {Stage, IsPopulated, IsActive, IsEnabled, TipColor};
}  // namespace stagebutton

// The displacement-constraint panel ("DisplacementConstraintGestureCmd"): the keys under which its
// data service keeps and announces each value.
namespace constraint {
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
}  // namespace constraint

// The loads-and-constraints palette ("LABC_PalettePM"): the switch of each tool's button, which the
// tool turns off when it ends.
namespace labc {
inline constexpr const char* Palette = "LABC_PalettePM";
inline constexpr const char* DisplacementConstraint = "Modeling.LABC.ED";
inline constexpr const char* EnforcedMotion = "Modeling.LABC.EnforcedMotion.Value";
inline constexpr const char* Moment = "Modeling.LABC.Moment";
}  // namespace labc

// The simulation-settings panel ("SimSettings_BizLogic") and a scenario's export-settings panel
// ("ShowExportScenarioSettings").
namespace scenariosettings {
inline constexpr const char* Modes = "Modes";
inline constexpr const char* ApplyDirectTextInput = "ApplyDirectTextInput";
}  // namespace scenariosettings
// The force/moment panel ("ForceMomentGestureCmd"): the keys under which its parameter service
// announces each value. The component keys are those of the load definitions.
namespace forcemoment {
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
}  // namespace forcemoment

// The variable-pressure tool: the name its panel's notices carry, and the values they announce (its
// editing command is also its panel's data service).
namespace variablepressure {
inline constexpr const char* Panel = "VariablePressurePanel";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
}  // namespace variablepressure

// The enforced-motion panel ("EnforcedMotionGestureCmd"): the keys under which its data service
// keeps and announces each value, which are also the fields a user types into.
namespace enforcedmotion {
inline constexpr const char* Panel = commandname::EnforcedMotionGestureCmd;
// The tool that edits an existing motion, with a panel data of its own.
inline constexpr const char* EditPanel = commandname::EditEnforcedMotionGestureCmd;
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* Approach = forcemoment::Approach;
inline constexpr const char* RigidDistribution = constraint::RigidDistribution;
inline constexpr const char* Alpha = forcemoment::Alpha;
inline constexpr const char* Beta = forcemoment::Beta;
inline constexpr const char* Gamma = forcemoment::Gamma;
inline constexpr const char* CoordValue = constraint::CoordValue;
inline constexpr const char* ReferenceConstraint = forcemoment::SelectedConstraintReference;
inline constexpr const char* ConstraintReferences = forcemoment::ConstraintReferences;
inline constexpr const char* RemedyConstraint = forcemoment::RemedyConstraint;
inline constexpr const char* LoadDefinitions = forcemoment::LoadDefinitions;
inline constexpr const char* SelectLoadDefinition = forcemoment::SelectLoadDefinition;
inline constexpr const char* DefinitionName = forcemoment::DefinitionName;
inline constexpr const char* DefinitionDescription = forcemoment::DefinitionDescription;
inline constexpr const char* DefinitionType = "SelectedDefinitionType";
inline constexpr const char* MotionType = "SelectedMotionType";
inline constexpr const char* LoadingApproach = forcemoment::LoadingApproach;
// The static components, then their magnitudes and angles.
inline constexpr const char* Translations[] = {definitionkey::FX, definitionkey::FY, definitionkey::FZ};
inline constexpr const char* Rotations[] = {definitionkey::MX, definitionkey::MY, definitionkey::MZ};
inline constexpr const char* TranslationMagnitude = definitionkey::FMagnitude;
inline constexpr const char* TranslationAngles[] = {definitionkey::FAlpha, definitionkey::FBeta,
                                                    definitionkey::FGamma};
inline constexpr const char* RotationMagnitude = definitionkey::MMagnitude;
inline constexpr const char* RotationAngles[] = {definitionkey::MAlpha, definitionkey::MBeta,
                                                 definitionkey::MGamma};
// The dynamic components: X, Y, Z translation, then X, Y, Z rotation.
inline constexpr const char* DynamicComponents[] = {definitionkey::DTX, definitionkey::DTY,
                                                    definitionkey::DTZ, definitionkey::DRX,
                                                    definitionkey::DRY, definitionkey::DRZ};
// The dynamic components as the force/moment panel names them, which the motion's preview follows too.
inline constexpr const char* ForceMomentDynamicComponents[] = {definitionkey::DFX, definitionkey::DFY,
                                                               definitionkey::DFZ, definitionkey::DMX,
                                                               definitionkey::DMY, definitionkey::DMZ};
// The arrow's angles and magnitude as the panel's arrow fields announce them: the translation's,
// then the rotation's.
inline constexpr const char* TranslationArrowValues[] = {"AlphaT", "BetaT", "GammaT", "MagnitudeT"};
inline constexpr const char* RotationArrowValues[] = {"AlphR", "BetaR", "GammaR", "MagnitudeR"};

// The values of one arrow that its dimension box shows and sends back to the tool: the magnitude,
// the components along X, Y and Z, and the angles of the direction's projections A, B and C.
struct ArrowValueKeys {
    const char* magnitude;
    const char* components[3];
    const char* angles[3];
};
inline constexpr ArrowValueKeys TranslationValues{"Translation.Magnitude",
                                                  {"Translation.X", "Translation.Y", "Translation.Z"},
                                                  {"Translation.A", "Translation.B", "Translation.C"}};
inline constexpr ArrowValueKeys RotationValues{"Rotation.Magnitude",
                                               {"Rotation.X", "Rotation.Y", "Rotation.Z"},
                                               {"Rotation.A", "Rotation.B", "Rotation.C"}};
}  // namespace enforcedmotion

// The connection panel (named after the connection tool's command): the keys under which its data
// service keeps and announces each value, the properties of its two rows of stage buttons, and the
// properties the connection tool's gestures take from it.
namespace connection {
inline constexpr const char* Panel = commandname::ConnectionGestureCmd;
// The connector kinds the panel offers under `Type`, by their number: spring, rigid link, spring
// damper, damping, bushing, flexible link.
inline constexpr const char* Kinds[] = {"spring",  "rigid link", "spring damper",
                                        "damping", "bushing",    "flexible link"};
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Type = "ActiveConnectionViewModel";
// The text key of the material choice that chooses none.
inline constexpr const char* NoMaterial = "Reference_Material_None";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* End1Approach = "End1Approach";
inline constexpr const char* End2Approach = "End2Approach";
inline constexpr const char* End1Rigid = "IsEnd1RigidDistribution";
inline constexpr const char* End2Rigid = "IsEnd2RigidDistribution";
inline constexpr const char* SpringStiffness = "SpringStiffness";
inline constexpr const char* SpringDamperStiffness = "SpringDamperStiffness";
inline constexpr const char* SpringDamperDamping = "SpringDamperDamping";
inline constexpr const char* DampingDamping = "DampingDamping";
inline constexpr const char* OrientationEnabled = "IsOrientationEnabled";
inline constexpr const char* Diameter = "Diameter";
inline constexpr const char* MatReferences = "MatReferences";
inline constexpr const char* SelectedMaterial = "SelectedMatReference";
inline constexpr const char* Alpha = coordinatesystem::Alpha;
inline constexpr const char* Beta = coordinatesystem::Beta;
inline constexpr const char* Gamma = coordinatesystem::Gamma;
inline constexpr const char* CoordValue = constraint::CoordValue;
// Announces that every value changed at once (an edited connector was loaded).
inline constexpr const char* ChangeAll = "ChangeAll";
// A bushing's stiffness along and about X, Y, Z, then its damping along and about them.
inline constexpr const char* Bushing[] = {"StiffnessDirectionX", "StiffnessDirectionY", "StiffnessDirectionZ",
                                          "StiffnessRotationX",  "StiffnessRotationY",  "StiffnessRotationZ",
                                          "DampingDirectionX",   "DampingDirectionY",   "DampingDirectionZ",
                                          "DampingRotationX",    "DampingRotationY",    "DampingRotationZ"};
// The properties of a row of stage buttons, announced with the row's name as the sender.
inline constexpr const char* Stages = stagebutton::Stages;
inline constexpr const char* IsEnabled = stagebutton::IsEnabled;
inline constexpr const char* IsActive = stagebutton::IsActive;
inline constexpr const char* IsPopulated = stagebutton::IsPopulated;
inline constexpr const char* TipColor = stagebutton::TipColor;
inline constexpr const char* FirstEndStages = "stage1";
inline constexpr const char* SecondEndStages = "stage2";
// What the panel hands the tool's gestures: the apply mode and each end's selection mode
// ("Conn_2stEndValue" is spelled so), and the container of the typed location.
inline constexpr const char* LightingBolt = "lightingbolt";
inline constexpr const char* FirstEndValue = "Conn_1stEndValue";
inline constexpr const char* SecondEndValue = "Conn_2stEndValue";
inline constexpr const char* CoordContainer = "Connection.CoordContainer";
}  // namespace connection

// The property assignment tool's panel (named after the command that starts the tool), the material
// and section panels that hand it the property, and the selection lists the host leaves for its
// editing tool (started by the edit command's name).
namespace assignment {
inline constexpr const char* Panel = commandname::AssignPropertyCmd;
inline constexpr const char* MaterialPanel = "MaterialPM";
inline constexpr const char* SectionPanel = "SectionPM";
// Whether a tool's panel is shown; the beam assignment panel has the same switch.
inline constexpr const char* Shown = "IsShow";
// The material panel's refresh, with the material made, or an empty entity after a removal.
inline constexpr const char* UpdateGroupPanel = "UpdateGroupPanel";
inline constexpr const char* EditTargetsList = "EditAssign_targets";
inline constexpr const char* EditAssociationsList = "EditAssign_Association";
inline constexpr const char* EditPropertyList = "EditAssign_Property";
}  // namespace assignment

// The beam assignment tool's panel (named after the command that starts the tool), and the beam its
// start parameters may choose beforehand.
namespace beamassignment {
inline constexpr const char* Panel = commandname::AssignBeamCmd;
inline constexpr const char* Shown = assignment::Shown;
inline constexpr const char* PreselectedBeam = "pre-select shape or span";
}  // namespace beamassignment

}  // namespace host::panelkey
